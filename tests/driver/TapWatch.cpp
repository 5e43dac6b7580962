#include "tests/driver/TapWatch.h"

#include <cmath>
#include <tuple>

#include "engine/animation/ParticleEmitter.h"
#include "engine/draw/DrawOrder.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "tests/driver/Journey.h"
#include "tests/driver/ScreenReport.h"

namespace {

// Long enough to see a text that is typed a line every third of a second change on its own.
constexpr float kRestlessSeconds = 0.4f;
// An effect may come a little later: a request queued, a routine's first wait, a window that fades in.
constexpr float kSettleSeconds = 1.5f;
// What is fainter than this is not drawn for a player.
constexpr float kFaintest = 0.02f;
// A face tinted an even grey this dark or darker is greyed out; EnabledTint's grey is 0.7.
constexpr float kGreyest = 0.8f;
// Over a watch; a button that moves further is sliding in, and is watched again.
constexpr float kStillDistance = 1.5f;
// A button that has not come to rest after this many watches is not judged.
constexpr int kMostWatches = 5;
// A list slides when this many of its items move by the same step between two frames, as its content does when it
// coasts after a flick. What a tap does to such a list, such as gliding it somewhere else, is lost in its sliding, so a
// tap that shows nothing else is not judged.
constexpr int kSlidingItems = 3;

const Node* ClipperOf(const Node& node) {
    for (Ref<Node> around = node.Parent(); around; around = around->Parent()) {
        const Ref<Panel> panel = around->GetComponent<Panel>();
        if (panel && panel->IsEnabled() && panel->IsClipping()) return around.Get();
    }
    return nullptr;
}

int Hundredths(float value) {
    return ToInt32(std::round(value * 100));
}

bool LooksGreyed(const Button& button) {
    const Ref<Sprite> face = button.Face();
    if (!face) return false;
    if (face->GetMaterial() == Material::Grey) return true;
    const Color tint = face->GetColor();
    return tint.r == tint.g && tint.g == tint.b && tint.r < kGreyest;
}

/// A button that is showing, takes the touch and does not look greyed out. One without a face of its own, such as a
/// bare area that catches stray touches or a text that counts taps, does not look like a button at all; nor does a
/// silent one, such as the top bar that scrolls a list back up, which the game does not present as a button.
Ref<Button> LiveButtonAt(const Ref<TouchArea>& area, Stage& stage) {
    if (!area || !area->IsActiveAndEnabled()) return nullptr;
    const Ref<Button> button = area->GetComponent<Button>();
    if (!button || !button->IsActiveAndEnabled() || button->GetState() == Button::State::Disabled) return nullptr;
    if (!button->Face() || button->IsSilent()) return nullptr;
    // The chosen one of a group stays chosen when it is tapped again, as any radio button does.
    if (const Ref<Toggle> toggle = area->GetComponent<Toggle>(); toggle && toggle->IsOn() && toggle->IsInGroup()) {
        return nullptr;
    }
    // Nor does one that leads where the screen is already, as the chosen one of a row of tabs does.
    if (stage.ShowsWhereItLeads(area->GetNode())) return nullptr;
    return LooksGreyed(*button) ? nullptr : button;
}

bool IsGreyedOut(const TouchArea& area) {
    const Ref<Button> button = area.GetComponent<Button>();
    return button && (button->GetState() == Button::State::Disabled || LooksGreyed(*button));
}

}  // namespace

std::optional<TapWatch> TapWatch::Before(Journey& journey, Vec2 point) {
    const Ref<TouchArea> area = TouchArea::At(point);
    if (!LiveButtonAt(area, journey.GetStage())) return std::nullopt;

    // A window that has only begun to slide in looks still for a frame; the watch starts again until it arrives.
    for (int watch = 0; watch < kMostWatches; ++watch) {
        const std::optional<Rect> place = area->ScreenBounds();
        if (!place) break;
        TapWatch watching(journey, point, area);
        Screenful last = watching.Take();
        // A window that drops in and bounces may pass back through where it was, so every frame's place counts.
        bool moved = false;
        // A reply that comes meanwhile redraws what it answers once, which is no restlessness: what it changed may
        // well be what the tap changes next.
        bool answered = false;
        for (const double end = journey.Now() + kRestlessSeconds; journey.Now() < end;) {
            answered |= HttpClient::Instance().InFlight() > 0;
            journey.Frame();
            Screenful now = watching.Take();
            watching.NoteRestless(last, now);
            last = std::move(now);
            const std::optional<Rect> placeThen = area ? area->ScreenBounds() : std::nullopt;
            if (placeThen && Distance(placeThen->Center(), place->Center()) > kStillDistance) moved = true;
        }
        const std::optional<Rect> placeNow = area ? area->ScreenBounds() : std::nullopt;
        if (!placeNow || !LiveButtonAt(area, journey.GetStage())) break;
        point += placeNow->Center() - place->Center();
        if (TouchArea::At(point) != area) break;
        if (moved || answered) continue;

        watching.m_hPoint = point;
        watching.m_hBefore = std::move(last);
        watching.m_hOwnLooks = watching.OwnLooks();
        watching.m_hRestScale = area->GetNode().Scale();
        watching.m_strWindows = ScreenReport::Windows();
        watching.m_nUrls = journey.OpenedUrlCount();
        watching.m_nCues = journey.GetStage().SoundCues();
        watching.m_nMessages = journey.GetStage().MessagesAsked();
        return watching;
    }
    Log::Info(
        "Not judging the tap on {}: it moved, was covered or went out, or replies kept coming, while it was watched",
        area ? ScreenReport::Path(area->GetNode()) : "what has gone");
    return std::nullopt;
}

TapWatch::TapWatch(Journey& journey, Vec2 point, Ref<TouchArea> area)
    : m_hJourney(journey), m_hPoint(point), m_hArea(std::move(area)) {}

std::string TapWatch::Tap() {
    const std::string path = ScreenReport::Path(m_hArea->GetNode());
    std::string seen;
    bool released = false;
    const auto frame = [&] {
        m_hJourney.Frame();
        if (seen.empty()) seen = HeardEffect();
        if (seen.empty()) seen = ShownEffect(Take());
        // A button that switches its own face or icon, or tints it, as one that turns a mode on and off does, shows
        // that once the finger is off it, when the press no longer changes the face.
        if (seen.empty() && released) seen = OwnChange();
        // So does one that greys itself out, as one that may be pressed once does until its answer comes.
        if (seen.empty() && released && m_hArea && IsGreyedOut(*m_hArea)) seen = "greyed itself out";
    };
    // The frames of a tap as the finger makes it, each looked at, since a reply may come and go between two.
    Input::Inject::Press(m_hPoint);
    frame();
    frame();
    Input::Inject::Release(m_hPoint);
    released = true;
    frame();
    frame();
    for (const double end = m_hJourney.Now() + kSettleSeconds; seen.empty() && m_hJourney.Now() < end;) frame();
    if (seen.empty() && m_bListSliding) {
        Log::Info("Not judging the tap on {}: a list slid as it was watched, hiding what the tap did to it", path);
        return {};
    }
    if (seen.empty()) return path;
    Log::Info("Tapping {} {}", path, seen);
    return {};
}

TapWatch::Screenful TapWatch::Take() const {
    Screenful screenful;
    const Node* pressed = m_hArea ? &m_hArea->GetNode() : nullptr;
    const DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        const auto* widget = dynamic_cast<const Widget*>(entry.item);
        // Particles, such as the spark under every finger, come and go of themselves; a panel draws nothing.
        if (dynamic_cast<const ParticleEmitter*>(widget) || dynamic_cast<const Panel*>(widget)) continue;
        if (!widget || widget->Alpha() * entry.placement.tint.a < kFaintest) continue;
        const auto* label = dynamic_cast<const Label*>(widget);
        const auto* sprite = dynamic_cast<const Sprite*>(widget);
        if (label && label->GetText().empty()) continue;
        const Rect bounds = label ? label->TextBounds() : widget->Bounds();
        const Rect drawn = entry.placement.toScreen.Apply(bounds).Intersection(entry.placement.clip);
        if (drawn.IsEmpty()) continue;

        Look look;
        look.clipper = ClipperOf(widget->GetNode());
        look.isFurniture = look.clipper && widget->GetNode().Parent().Get() == look.clipper;
        if (label) look.what = label->GetText();
        if (sprite) {
            look.what = fmt::format("{} {} {}", sprite->SpriteName(), Hundredths(sprite->FillAmount()),
                                    static_cast<int>(sprite->GetMaterial()));
        }
        // The pressed button shrinks and changes its face while the finger is down, and eases back after.
        const bool isPressedOne = pressed && widget->GetNode().IsWithin(*pressed);
        if (isPressedOne && &widget->GetNode() == pressed && sprite) look.what.clear();
        if (!isPressedOne) {
            const Color tint = widget->GetColor() * entry.placement.tint;
            look.place = {ToInt32(drawn.min.x), ToInt32(drawn.min.y), ToInt32(drawn.max.x), ToInt32(drawn.max.y),
                          Hundredths(tint.r),   Hundredths(tint.g),   Hundredths(tint.b),   Hundredths(tint.a)};
        }
        screenful[entry.item] = std::move(look);
    }
    return screenful;
}

std::map<const void*, std::string> TapWatch::OwnLooks() const {
    std::map<const void*, std::string> looks;
    if (!m_hArea) return looks;
    const Node& pressed = m_hArea->GetNode();
    const DrawOrder order;
    for (const DrawOrder::Entry& entry : order.Entries()) {
        const auto* sprite = dynamic_cast<const Sprite*>(entry.item);
        if (!sprite || !sprite->GetNode().IsWithin(pressed)) continue;
        const Color tint = sprite->GetColor() * entry.placement.tint;
        looks[entry.item] =
            fmt::format("{} {} {} {} {} {}", sprite->SpriteName(), static_cast<int>(sprite->GetMaterial()),
                        Hundredths(tint.r), Hundredths(tint.g), Hundredths(tint.b), Hundredths(tint.a));
    }
    return looks;
}

std::string TapWatch::OwnChange() const {
    if (!m_hArea || !m_hArea->IsActiveAndEnabled()) return {};
    const Ref<Button> button = m_hArea->GetComponent<Button>();
    if (button && button->GetState() == Button::State::Pressed) return {};
    // Until the press has eased back the face may still show it.
    if (Distance(m_hArea->GetNode().Scale(), m_hRestScale) > 0.001f) return {};
    const std::map<const void*, std::string> now = OwnLooks();
    for (const auto& [item, look] : now) {
        if (m_hRestless.contains(item)) continue;
        const auto before = m_hOwnLooks.find(item);
        if (before == m_hOwnLooks.end()) return fmt::format("showed '{}' on itself", look);
        if (before->second != look) return fmt::format("changed its own '{}' to '{}'", before->second, look);
    }
    for (const auto& [item, look] : m_hOwnLooks) {
        if (!m_hRestless.contains(item) && !now.contains(item)) return fmt::format("hid its own '{}'", look);
    }
    return {};
}

void TapWatch::NoteRestless(const Screenful& before, const Screenful& after) {
    const auto note = [this](const void* item, const Look& look, bool cameOrWent, bool changesLook) {
        if (cameOrWent) m_hChurning.insert(look.what);
        m_hRestless.insert(item);
        if (changesLook) m_hRestlessLooks.insert(item);
        if (look.clipper) m_hRestlessClippers.insert(look.clipper);
    };
    for (const auto& [item, look] : after) {
        const auto earlier = before.find(item);
        const bool came = earlier == before.end();
        if (came || earlier->second != look) note(item, look, came, came || earlier->second.what != look.what);
    }
    for (const auto& [item, look] : before) {
        if (!after.contains(item)) note(item, look, true, true);
    }
    std::map<std::tuple<const Node*, int, int>, int> steps;
    for (const auto& [item, look] : after) {
        const auto earlier = before.find(item);
        if (!look.clipper || look.isFurniture || look.place.empty() || earlier == before.end()) continue;
        const std::vector<int>& was = earlier->second.place;
        if (was.empty() || look.place[2] - look.place[0] != was[2] - was[0]) continue;
        const int dx = look.place[0] - was[0];
        const int dy = look.place[1] - was[1];
        if ((dx != 0 || dy != 0) && ++steps[{look.clipper, dx, dy}] >= kSlidingItems) m_bListSliding = true;
    }
}

std::string TapWatch::ShownEffect(const Screenful& now) const {
    const auto isRestless = [&](const void* item, const Look& look) {
        return m_hRestless.contains(item) || (look.isFurniture && m_hRestlessClippers.contains(look.clipper));
    };
    const auto isNews = [&](const void* item, const Look& look) {
        return !isRestless(item, look) && !m_hChurning.contains(look.what);
    };
    for (const auto& [item, look] : now) {
        const auto before = m_hBefore.find(item);
        if (before == m_hBefore.end() && isNews(item, look)) return fmt::format("showed '{}'", look.what);
        if (before == m_hBefore.end() || before->second == look) continue;
        // What only moved or faded on its own, as in a window still settling, has news when it shows another text.
        const bool isNewLook =
            m_hRestless.contains(item) && !m_hRestlessLooks.contains(item) && before->second.what != look.what;
        if (!isRestless(item, look) || isNewLook) {
            return fmt::format("changed '{}' to '{}'", before->second.what, look.what);
        }
    }
    for (const auto& [item, look] : m_hBefore) {
        if (!now.contains(item) && isNews(item, look)) return fmt::format("hid '{}'", look.what);
    }
    return {};
}

std::string TapWatch::HeardEffect() const {
    if (HttpClient::Instance().InFlight() > 0) return "sent a request";
    if (m_hJourney.OpenedUrlCount() != m_nUrls) return "opened a page";
    if (m_hJourney.GetStage().SoundCues() != m_nCues) return "played a sound";
    // A message that is on the screen already is not shown twice, but asking for it again still says why not.
    if (m_hJourney.GetStage().MessagesAsked() != m_nMessages) return "asked to show a message";
    return ScreenReport::Windows() != m_strWindows ? "changed the windows" : "";
}
