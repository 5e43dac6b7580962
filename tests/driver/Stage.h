#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Journey;
class Node;

/// What journeys are played on: the game and its server. The driver itself knows neither.
class Stage {
public:
    using Factory = std::function<std::unique_ptr<Stage>(Journey&)>;

    /// Returns true, so that a file can register its stage in the initialiser of a constant.
    static bool Register(Factory factory);
    /// The registered stage, or one on which nothing happens.
    static std::unique_ptr<Stage> Make(Journey& journey);

    virtual ~Stage() = default;

    /// Before any verb that needs a screen, and even for a journey that only shows a layout: strings and fonts.
    virtual void Prepare() {}
    /// Starts the game.
    virtual void Start() {}
    /// At each `shot`.
    virtual void OnShot() {}
    /// Numbers that change while what the game shows is still on its way, for `shot` to wait on.
    virtual std::vector<int> Motion() { return {}; }
    /// What a settled screen shows that differs from the game's own values or from the player's record, or hides
    /// what it should show.
    virtual std::vector<std::string> Disagreements() { return {}; }
    /// How much of the first bar at or beneath `node` shows filled, from 0 to 1, if it shows at all.
    virtual std::optional<float> ShownFill(Node& node) { return std::nullopt; }
    /// What a finger held down shows that disagrees with what it was held on, such as a tooltip and its slot.
    virtual std::vector<std::string> HeldFaults() { return {}; }
    /// How many sound cues the game has played, leaving out the click that every button makes.
    virtual int SoundCues() { return 0; }
    /// How many messages the game has asked to show, counting one that was on the screen already.
    virtual int MessagesAsked() { return 0; }
    /// Whether a clipping panel shows a part of something larger that moves through it, as a list that the player
    /// scrolls or a long message that slides by, so that a text it cuts off is out of sight on purpose.
    virtual bool Scrolls(const Node& panel) { return false; }
    /// Whether what the node's tap leads to is showing already, so that the tap rightly changes nothing: the chosen one
    /// of a row of tabs, say.
    virtual bool ShowsWhereItLeads(const Node& node) { return false; }
    /// After the last step of a game that was started; may throw `JourneyFailure`.
    virtual void Finish() {}

    /// From now on, about one reply in `oneIn` goes astray, chosen by `seed`; 0 ends it.
    virtual void LoseAtRandom(int oneIn, uint64_t seed) {}
    /// From now on, about one reply in `oneIn` reaches the game spoiled, chosen by `seed`; 0 ends it.
    virtual void SpoilAtRandom(int oneIn, uint64_t seed) {}
    /// At a quiet moment of a game that was started: ends any losses and spoiling, lets what was lost be sent again,
    /// and checks, as `Finish` does, that nothing went astray for good. May throw `JourneyFailure`.
    virtual void Settle() {}
};
