// Plays the tutorial as an obedient player would, tapping only what it points at.

#include "data/Util.h"
#include "engine/ui/Button.h"
#include "protocol/InternetData.h"
#include "shell/MainScene.h"
#include "startup/story/StoryController.h"
#include "tests/driver/Finger.h"
#include "tests/driver/game/GameStage.h"

namespace {

constexpr float kGlanceSeconds = 0.1f;
constexpr float kLongPatience = 600;
/// Game seconds without anything to tap, after which the player counts as stuck.
constexpr float kStuckSeconds = 90;

/// What the tutorial may be waiting for, foremost first.
struct Prompt {
    const char* m_strTarget;
    /// A step of the script rather than a turn of a battle.
    bool m_bPictured = true;
};

constexpr Prompt kPrompts[] = {{"OnOK in MessageBox"}, {"m_UnderstoodButton"},        {"m_TapHint in StoryController"},
                               {"m_LightFrame"},       {"OnCloseRewardResultWindow"}, {"m_GoBtn", false},
                               {"m_OpenBtn", false}};

bool IsShowing(const char* words) {
    return !Target::Of(words).Find().empty();
}

int RunningGroup() {
    return MainScene::Instance().m_StoryController->GetStoryCode();
}

/// One run of the verb.
class Pupil {
public:
    Pupil(Journey& journey, bool takesPictures) : m_hJourney(journey), m_bTakesPictures(takesPictures) {}

    void PlayUntil(const std::function<bool()>& isDone) {
        m_fLastTap = m_hJourney.Now();
        m_hJourney.WaitUntilClear(kLongPatience, [&]() -> std::string {
            if (isDone()) return {};
            if (RunningGroup() == 0) throw JourneyFailure("the tutorial is not running");
            if (m_hJourney.Now() > m_fLastTap + kStuckSeconds) throw JourneyFailure("the tutorial is stuck");
            Obey();
            m_hJourney.Sleep(kGlanceSeconds);
            return "the tutorial has not got there";
        });
    }

private:
    static bool IsBeingTyped() {
        const auto whole = Target::Of("m_Center_Guide").Find();
        const auto side = Target::Of(IsShowing("m_LeftArea") ? "m_MessageLabel_Left" : "m_MessageLabel_Right").Find();
        return !whole.empty() && !side.empty() && whole.front().Texts() != side.front().Texts();
    }

    /// The battle's own buttons count only while the script has left the screen to the player.
    static std::optional<Vec2> Aim(const Prompt& prompt) {
        const auto found = Target::Of(prompt.m_strTarget).Find();
        if (found.empty()) return std::nullopt;
        if (found.front().node->IsWithin(MainScene::Instance().m_StoryController.Root())) {
            return found.front().bounds.Center();
        }
        const Ref<Button> button = found.front().node->GetComponent<Button>();
        if (IsShowing("m_PointLight") || !button->IsEnabled()) return std::nullopt;
        return found.front().ReachablePoint();
    }

    void Obey() {
        if (m_bTakesPictures && IsBeingTyped()) return;
        const auto prompt = std::ranges::find_if(kPrompts, [](const Prompt& each) { return Aim(each).has_value(); });
        if (prompt == std::end(kPrompts)) return;

        m_hJourney.Sleep(0.2f);
        if (m_bTakesPictures && prompt->m_bPictured) TakePicture();
        if (const std::optional<Vec2> point = Aim(*prompt)) Finger(m_hJourney).Tap(*point);
        m_fLastTap = m_hJourney.Now();
    }

    void TakePicture() {
        Step shot("the tutorial", 0, fmt::format("shot tutorial-{:02}-{:02}", RunningGroup(), ++m_nPictures));
        m_hJourney.PlayStep(shot);
    }

    Journey& m_hJourney;
    bool m_bTakesPictures;
    int m_nPictures = 0;
    double m_fLastTap = 0;
};

int SavedGroup(Journey& journey) {
    return Util::ToInt(journey.GetStage<GameStage>().GetServer().StateOf(GameStage::Member()).PLAYER_INFO->pl_story, 0);
}

void PlayTutorial(Journey& journey, Step& step) {
    if (step.Accept("in")) {
        if (RunningGroup() != ToInt32(step.Number())) throw JourneyFailure(fmt::format("it is in {}", RunningGroup()));
        return;
    }
    Pupil pupil(journey, step.Accept("pictured"));
    step.Require("until");
    if (step.Accept("over")) return pupil.PlayUntil([] { return RunningGroup() == 0; });
    if (step.Accept("saved")) {
        // The transport forgets the mark once the request that carried it has been answered.
        const int before = SavedGroup(journey);
        return pupil.PlayUntil(
            [&] { return InternetData::EXTERNAL_ADD_PACKET_CODE.IsEmpty() && SavedGroup(journey) > before; });
    }
    const Target goal(step);
    pupil.PlayUntil([&] { return !goal.Find().empty(); });
}

const Verb kTutorial("tutorial", PlayTutorial);

}  // namespace
