/*
 * Defines a layout tag that puts a Timeline on an element and fills it from attributes and
 * children. Each track child turns its channel attributes into lists of keys, and each event child
 * adds a timed action. Keys are parsed while the layout is read, but tracks join the timeline
 * later, in a WhenPlaced callback that first finds the target's node.
 */
#include "engine/animation/Timeline.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutElement.h"

namespace {

constexpr std::pair<std::string_view, Timeline::Channel> kChannels[] = {
    {"x", Timeline::Channel::X},
    {"y", Timeline::Channel::Y},
    {"scale", Timeline::Channel::Scale},
    {"scale-x", Timeline::Channel::ScaleX},
    {"scale-y", Timeline::Channel::ScaleY},
    {"rotation", Timeline::Channel::Rotation},
    {"alpha", Timeline::Channel::Alpha},
    {"visible", Timeline::Channel::Visible},
};

/// Reads "time:value" or "time:value/ease".
bool ParseKey(std::string_view word, Timeline::Key& key) {
    // The ease is cut off first, so the colon search sees only time and value: "1:20/name" reads
    // its ease from "name" and goes on with "1:20".
    if (const size_t slash = word.find('/'); slash != word.npos) {
        if (!LayoutValue::Parse(word.substr(slash + 1), key.ease)) return false;
        word = word.substr(0, slash);
    }
    const size_t colon = word.find(':');
    return colon != word.npos && LayoutValue::Parse(word.substr(0, colon), key.time) &&
           LayoutValue::Parse(word.substr(colon + 1), key.value);
}

/// Empty when the text is malformed or out of order.
std::vector<Timeline::Key> ParseKeys(std::string_view text) {
    std::vector<Timeline::Key> keys;
    for (const std::string_view word : SplitWords(text)) {
        // The key is added first and then filled in place; one bad word discards the whole list.
        if (!ParseKey(word, keys.emplace_back())) return {};
    }
    // Equal times pass: "1:0 1:5" is accepted, "2:0 1:5" is not.
    if (!std::ranges::is_sorted(keys, {}, &Timeline::Key::time)) return {};
    return keys;
}

// Widens the search one parent at a time, so a match found from a nearer element wins over the
// same id further out. Null once the root has been tried.
LayoutElement* FindNearest(LayoutElement& start, std::string_view id) {
    for (LayoutElement* scope = &start; scope; scope = scope->Parent()) {
        if (LayoutElement* found = scope->FindId(id)) return found;
    }
    return nullptr;
}

// The callback holds `element` and `track` by reference, so both must still exist when it runs;
// the id, channel, keys and timeline handle are copied into it.
void ReadTrack(LayoutElement& element, LayoutElement& track, const Ref<Timeline>& timeline) {
    const auto id = track.Get<std::string>("target", "");
    for (const auto& [name, channel] : kChannels) {
        const SourceAttribute* attribute = track.Take(name);
        if (!attribute) continue;
        const std::vector<Timeline::Key> keys = ParseKeys(attribute->value);
        if (keys.empty()) {
            // Only this attribute is refused; the track's other channels are still read.
            LayoutElement::Refuse(*attribute);
            continue;
        }
        // The target may be written after the timeline.
        element.WhenPlaced([&element, &track, timeline, id, channel, keys] {
            // Without an id the track drives the element that holds the timeline.
            const LayoutElement* target = id.empty() ? &element : FindNearest(element, id);
            if (!target) return track.Error(fmt::format("no element has the id \"{}\"", id));
            timeline->AddTrack(target->GetNode(), channel, keys);
        });
    }
}

const LayoutTag kTimelineTag("timeline", LayoutTag::Kind::Attachment, [](LayoutElement& element) {
    const auto timeline = element.Add<Timeline>();
    timeline->ExtendTo(element.Get("duration", 0.0f));
    timeline->SetLooping(element.Get("loop", false));
    timeline->SetAutoPlay(element.Get("autoplay", true));
    timeline->SetRealTime(element.Get("real-time", false));
    timeline->SetDestroyOnFinish(element.Get("remove", false));
    timeline->SetOnFinish(element.Action("finish"));
    element.ReadChildren("track", [&](LayoutElement& track) { ReadTrack(element, track, timeline); });
    element.ReadChildren(
        "event", [&](LayoutElement& event) { timeline->AddEvent(event.Get("time", 0.0f), event.Action("call")); });
});

}  // namespace
