/*
 * Registers the `animator` layout tag, which builds a `SpriteAnimator` from an element's
 * attributes and reports unknown figures and clips as errors of that element.
 */
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutElement.h"

namespace {

const LayoutTag kAnimatorTag("animator", [](LayoutElement& element) {
    const auto animator = element.Add<SpriteAnimator>();
    const auto library = element.Get<std::string>("library", "");
    const auto clip = element.Get<std::string>("clip", "");
    // Tested before loading, so that a wrong path is reported against the element.
    if (!library.empty() && !ClipLibrary::Exists(library)) {
        element.Error(fmt::format("unknown figure \"{}\"", library));
    } else if (!library.empty()) {
        animator->SetLibrary(library);
        if (!clip.empty() && !animator->HasClip(clip)) element.Error(fmt::format("unknown clip \"{}\"", clip));
    }
    animator->SetDefaultClip(clip);
    // Naming a clip is enough to make it play; with only a library, the figure stands still unless
    // `autoplay` says otherwise.
    animator->SetAutoPlay(element.Get("autoplay", !clip.empty()));
    animator->SetRealTime(element.Get("real-time", false));
    animator->SetDestroyOnComplete(element.Get("remove", false));
    animator->SetFlipX(element.Choose("flip", false, {{"x", true}}));
    animator->SetColor(element.Get("color", Color::White));
    animator->SetDepth(element.Get("depth", 0));
    if (const Action finish = element.Action("finish")) {
        animator->SetOnComplete([finish](const std::string&) { finish(); });
    }
});

}  // namespace
