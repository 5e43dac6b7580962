#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/input/TouchArea.h"

class Journey;

/// Taps a button that looks live and says whether the tap did anything that a player sees or the server hears: a
/// request, a window opened or closed, a page, a change on the screen, a sound cue or a message.
///
/// What changes on its own, such as a text being typed or an icon that bobs, is watched for a moment before the tap
/// and then left out; so is the tapped button's own press. A reply that comes while it watches redraws what it answers
/// once, so the watch begins again.
class TapWatch {
public:
    /// Nothing where the point does not reach a button that looks live and stands still.
    static std::optional<TapWatch> Before(Journey& journey, Vec2 point);

    /// Taps, and waits a little for an effect. Empty if there was one, else the tapped button's node path.
    std::string Tap();

private:
    /// How an item is drawn, in whole units and hundredths, so that equal looks compare equal.
    struct Look {
        std::vector<int> place;
        std::string what;
        /// The panel that clips it, such as a list's, and whether it sits on that panel itself, as a list's thumb does,
        /// rather than in what scrolls; neither is part of the look.
        const Node* clipper = nullptr;
        bool isFurniture = false;
        bool operator==(const Look& other) const { return place == other.place && what == other.what; }
    };
    using Screenful = std::map<const void*, Look>;

    TapWatch(Journey& journey, Vec2 point, Ref<TouchArea> area);

    Screenful Take() const;
    /// Notes what changed between the two without anyone touching the screen, and whether a list slid.
    void NoteRestless(const Screenful& before, const Screenful& after);
    /// How each picture on the tapped button, its face and any icon on it, is drawn: its name, material and tint.
    std::map<const void*, std::string> OwnLooks() const;
    /// The first of the tapped button's own pictures that has come to look otherwise, once the press has eased back;
    /// empty for none.
    std::string OwnChange() const;
    /// What the tap may have caused that differs from how the screen was before it; empty for nothing.
    std::string ShownEffect(const Screenful& now) const;
    /// A request, window, page or sound that has come since the watch began; empty for none.
    std::string HeardEffect() const;

    Journey& m_hJourney;
    Vec2 m_hPoint;
    Ref<TouchArea> m_hArea;
    Screenful m_hBefore;
    std::set<const void*> m_hRestless;
    /// Those of them whose text or picture changed, or that came or went. The others only moved or faded, as
    /// everything in a window does while it settles, and a new text or picture on one of them is still news.
    std::set<const void*> m_hRestlessLooks;
    /// The panels that clip something restless. A list's furniture follows its content, so that a change in it, such
    /// as the thumb showing as a text grows, is taken to be the content's.
    std::set<const Node*> m_hRestlessClippers;
    /// What the items that came and went on their own showed, since new ones may come the same way.
    std::set<std::string> m_hChurning;
    /// Whether a list's content slid as a whole while it was watched.
    bool m_bListSliding = false;
    /// The tapped button's own pictures before the tap, and the scale that it eases back to after the press.
    std::map<const void*, std::string> m_hOwnLooks;
    Vec2 m_hRestScale;
    std::string m_strWindows;
    int m_nUrls = 0;
    int m_nCues = 0;
    int m_nMessages = 0;
};
