#include "tests/driver/game/TutorialCovers.h"

#include <fmt/format.h>

#include <optional>

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/input/TouchArea.h"
#include "engine/layout/LayoutBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/driver/ScreenReport.h"
#include "tests/driver/Target.h"

namespace {

// As for two texts: less is a pixel or two of antialiasing at an edge.
constexpr float kLeastOverlap = 2.5f;
// The speech may hide this share of a hero standing in the lobby's square, such as the feet, but not the hero.
constexpr float kMostOfAHero = 1.0f / 3;

/// The pictures of a pointer or portrait, as one.
struct Cover {
    const char* name;
    /// Its first and last entries in the draw order.
    size_t first;
    size_t last;
    Rect rect;
};

bool Meets(const Rect& one, const Rect& other) {
    const Rect overlap = one.Intersection(other);
    return !overlap.IsEmpty() && overlap.Size().x > kLeastOverlap && overlap.Size().y > kLeastOverlap;
}

Ref<Node> Showing(const std::string& id) {
    const std::vector<Sighting> found = Target::Of(id).Find();
    return found.empty() ? Ref<Node>() : found.front().node;
}

/// Where the picture goes from one end of a bob to the other: the tween that moves a node above it, and nothing
/// that turns or scales beneath that node, as with the pointer.
Rect OverItsTravel(const Node& node, const Placement& placement, const Rect& rect) {
    for (const Node* around = &node; around; around = around->Parent().Get()) {
        const Ref<TweenPosition> bob = around->GetComponent<TweenPosition>();
        if (!bob) continue;
        const Vec2 towardsFrom = placement.toScreen.ApplyToDirection(bob->From() - around->Position());
        const Vec2 towardsTo = placement.toScreen.ApplyToDirection(bob->To() - around->Position());
        return rect.Union({rect.min + towardsFrom, rect.max + towardsFrom})
            .Union({rect.min + towardsTo, rect.max + towardsTo});
    }
    return rect;
}

/// The pictures drawn for `root` and, unless it stands `alone`, beneath it.
std::optional<Cover> CoverOf(const DrawOrder& order, const Node& root, const char* name, bool alone = false) {
    std::optional<Cover> cover;
    const auto& entries = order.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto* sprite = dynamic_cast<const Sprite*>(entries[i].item);
        if (!sprite || !sprite->GetPicture() || !sprite->GetNode().IsWithin(root)) continue;
        if (alone && &sprite->GetNode() != &root) continue;
        const Placement& placement = entries[i].placement;
        const Rect drawn = OverItsTravel(sprite->GetNode(), placement,
                                         placement.toScreen.Apply(sprite->DrawnBounds()).Intersection(placement.clip));
        if (drawn.IsEmpty()) continue;
        if (!cover) cover = Cover{name, i, i, drawn};
        cover->last = i;
        cover->rect = cover->rect.Union(drawn);
    }
    return cover;
}

/// The speaker's face that is showing.
Ref<Node> Face() {
    for (const char* face : {"m_CharacterSprite_Left", "m_CharacterSprite_Right"}) {
        if (const Ref<Node> node = Showing(face)) return node;
    }
    return {};
}

/// The portrait is the frame and the face, and not the name beside it.
std::optional<Cover> Portrait(const DrawOrder& order) {
    const Ref<Node> face = Face();
    return face && face->Parent() ? CoverOf(order, *face->Parent(), "the portrait") : std::nullopt;
}

std::optional<Cover> Pointer(const DrawOrder& order) {
    const Ref<Node> arrow = Showing("m_ArrowSprite");
    return arrow ? CoverOf(order, *arrow, "the pointer") : std::nullopt;
}

/// The texts drawn beneath the cover that show where it lies.
void FindCoveredTexts(const DrawOrder& order, const Cover& cover, std::vector<std::string>& faults) {
    const auto& entries = order.Entries();
    for (size_t i = 0; i < cover.first; ++i) {
        const std::optional<ScreenReport::Ink> ink = ScreenReport::InkOf(entries[i], i);
        if (!ink || !Meets(ink->rect, cover.rect)) continue;
        const Rect covered = ink->rect.Intersection(cover.rect);
        // Hidden before the cover comes, or with it by what comes after.
        if (ScreenReport::IsHiddenBetween(entries, i, cover.first, covered)) continue;
        if (ScreenReport::IsHiddenBetween(entries, cover.last, entries.size(), covered)) continue;
        faults.push_back(fmt::format("{} lies over {} \"{}\"", cover.name, ScreenReport::Path(ink->label->GetNode()),
                                     ink->label->PlainText()));
    }
}

/// The story's own layer: the screen-wide node that the portrait stands in.
const Node* StoryOf(const Node& node) {
    for (const Node* around = &node; around; around = around->Parent().Get()) {
        const Ref<LayoutBox> box = around->GetComponent<LayoutBox>();
        if (box && box->Size() == Screen::Size()) return around;
    }
    return nullptr;
}

/// The buttons beneath the cover that the player could press but for the story's own blockers, with a text or none.
void FindCoveredButtons(const DrawOrder& order, const Cover& cover, const Node& story,
                        std::vector<std::string>& faults) {
    const auto& entries = order.Entries();
    const float quarter = Screen::Size().x * Screen::Size().y / 4;
    for (size_t i = 0; i < cover.first; ++i) {
        const auto* area = dynamic_cast<const TouchArea*>(entries[i].item);
        if (!area || !area->GetComponent<Button>() || area->GetNode().IsWithin(story)) continue;
        const std::optional<Rect> bounds = area->ScreenBounds();
        if (!bounds || bounds->Size().x * bounds->Size().y > quarter || !Meets(*bounds, cover.rect)) continue;
        // Beneath a window in front of it, a button is out of reach.
        const bool isBeneath = std::any_of(entries.begin() + ToInt32(i) + 1, entries.end(), [&](const auto& entry) {
            const auto* other = dynamic_cast<const TouchArea*>(entry.item);
            if (!other || other->GetNode().IsWithin(story) || other->GetNode().IsWithin(area->GetNode())) return false;
            const std::optional<Rect> over = other->ScreenBounds();
            return over && over->Contains(bounds->Center());
        });
        if (!isBeneath) {
            faults.push_back(
                fmt::format("{} lies over the button {}", cover.name, ScreenReport::Path(area->GetNode())));
        }
    }
}

/// The heroes standing in the lobby's square, of whom the lobby's lines speak, unless a picture, such as the stars
/// behind the last lines, hides them.
void FindCoveredHeroes(const DrawOrder& order, const Cover& speech, std::vector<std::string>& faults) {
    const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; };
    const auto& entries = order.Entries();
    for (const Sighting& hero : Target::Of("SimpleCharacterAnimator").Find()) {
        const Ref<TouchArea> body = hero.node->GetComponentInChildren<TouchArea>();
        const std::optional<Rect> bounds = body ? body->ScreenBounds() : std::nullopt;
        if (!bounds || area(bounds->Intersection(speech.rect)) <= area(*bounds) * kMostOfAHero) continue;
        const auto drawn = std::ranges::find_if(entries, [&](const auto& entry) { return entry.item == body.Get(); });
        const auto place = static_cast<size_t>(drawn - entries.begin());
        if (drawn != entries.end() && ScreenReport::IsHiddenBetween(entries, place, speech.first, *bounds)) continue;
        faults.push_back(fmt::format("the speech lies over the hero {}", ScreenReport::Path(*hero.node)));
    }
}

}  // namespace

std::vector<std::string> TutorialCovers::Faults() {
    std::vector<std::string> faults;
    const DrawOrder order;
    const std::optional<Cover> pointer = Pointer(order);
    const std::optional<Cover> portrait = Portrait(order);
    for (const std::optional<Cover>& cover : {pointer, portrait}) {
        if (cover) FindCoveredTexts(order, *cover, faults);
    }
    if (const Node* story = portrait ? StoryOf(*Face()) : nullptr) {
        FindCoveredButtons(order, *portrait, *story, faults);
    }
    const Ref<Node> light = Showing("m_LightFrame");
    const std::optional<Cover> button = light ? CoverOf(order, *light, "the light") : std::nullopt;
    const Ref<Node> box = Showing("m_SpeechBox");
    // The box's own background: the portrait that stands out of it is judged above.
    const std::optional<Cover> speech = box ? CoverOf(order, *box, "the speech", true) : std::nullopt;
    if (speech) FindCoveredHeroes(order, *speech, faults);
    for (const std::optional<Cover>& cover : {portrait, speech}) {
        if (button && cover && Meets(button->rect, cover->rect)) {
            faults.push_back(fmt::format("{} lies over the button in the light", cover->name));
        }
    }
    const Ref<Node> hint = Showing("m_TapHint");
    const std::optional<Cover> tap = hint ? CoverOf(order, *hint, "the hint to tap") : std::nullopt;
    if (portrait && tap && Meets(portrait->rect, tap->rect))
        faults.emplace_back("the portrait lies over the hint to tap");
    return faults;
}
