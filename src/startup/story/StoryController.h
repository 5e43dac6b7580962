#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "startup/story/StoryObstacles.h"

class Label;
class ParticleEmitter;
class Sprite;
class TouchArea;
class TutorialButton;
struct StoryCode;

/// Plays the tutorial's script in front of every screen, one group of rows at a time; see docs/tutorial.md.
class StoryController : public Component {
public:
    /// The running group; 0 without one.
    int GetStoryCode() const { return m_bStoryIng ? m_nCurrentProgress : 0; }
    bool IsUnderStory(int nStory) const { return m_bStoryIng && GetStoryCode() < nStory; }
    /// The player's group has rows, whether or not they are playing.
    static bool IsTutorial();
    /// Empty for a code that names nobody.
    static std::string GetActorName(int nActorCode);

    /// Starts the player's group.
    void CheckStory();
    /// A tap: finishes the typing, plays the next row, or points at the spotlit button again.
    void OnAct();

    void Bind(Binder& layout) override;

    /// The `so_command` of the row that is playing.
    std::string CURRENT_COMMAND;

private:
    enum class Act { Tap = 1, Spotlight = 2, Routine = 3, Lobby = 4, Reward = 6 };

    /// A button is awaited, and then followed, for this many looks: its window may still be opening, or its list
    /// gliding. So is what the portrait might hide.
    static constexpr int kLooks = 50;
    static constexpr float kLookSeconds = 0.1f;
    static constexpr size_t kNoPortrait = 8;

    struct TutorialButtonProcessArgs {
        Shared<StoryCode> hStory;
        int nActValue = 0;
    };

    void Update() override;

    void PlayStory(const Shared<StoryCode>& hStory);
    void StartAct(const Shared<StoryCode>& hStory);
    void CompleteAction();
    void GoOn();
    /// Passes over the next row when it points at a button, for a player who has pressed it already.
    void SkipSpotlight();
    void EndStory();
    void ReturnToLobby();
    void ReceiveTutorialRewardInfo(int nRewardCode, const std::string& strTitle);
    void OnRewardSeen();

    // StoryControllerSpeech.cpp
    void ChooseSide(bool left);
    void Speak(int nActorCode, const std::string& message);
    void ShowMessageLine(bool bShow);
    static void HideBattlePointers();
    Routine ShowDelayedText();
    /// Moves the portrait off what the step shows, as windows open and lists glide beneath it.
    Routine KeepSpeakerClear();
    void PlaceSpeaker(bool bFirst);
    Vec2 PortraitOffset() const;
    /// 0 above the box at the speaker's side, 1 below it, 2 and 3 likewise nearer the middle, and 4 to 7 as those at
    /// the other side; or the name without the portrait.
    void PutHeader(size_t place);
    Rect SpeechBoxRect() const;
    Rect TapHintRect() const;
    Rect PortraitRect() const;

    // StoryControllerSpotlight.cpp
    Routine SetTutorialButtonProcess(TutorialButtonProcessArgs hButtonArgs);
    std::optional<Vec2> SetTutorialButton(const StoryCode& hStory, int nActValue, bool bRearrange);
    Ref<TouchArea> FindButton(int nActValue) const;
    void HookButton(const StoryCode& hStory);
    void FrameButton(const Rect& button);
    void PointAt(const Rect& button, const StoryCode& hStory, bool bFirst);
    Rect ArrowRect() const;
    Vec2 ArrowReach() const;
    void ReplayTapEffect();
    void OnActionDelegate();

    // StoryControllerRoutines.cpp
    void StartTutorialRoutine(int number);
    Routine Routine_1();
    Routine Routine_2();
    Routine Routine_3();
    Routine Routine_4();
    Routine Routine_5();
    Routine Routine_6();
    Routine Routine_7();
    Routine Routine_8();
    Routine Routine_9();
    Routine Routine_10();
    Routine Routine_11();
    Routine Routine_12();
    Routine Routine_481();
    Routine WaitInBattle(float interval, bool (*isReached)());
    Routine GlideToContent(int entry, float shift, float interval);
    void FinishRoutine(const std::string& note = {});

    Ref<Node> m_Blocker;
    Ref<Node> m_StarBack;
    Ref<Node> m_MessageLine;
    Ref<Node> m_TapHint;
    /// Unseen. It holds the whole text from the start, so that the box has its final size while the text is typed.
    Ref<Label> m_Center_Guide;
    Ref<Node> m_LeftArea;
    Ref<Label> m_CharacterNameLabel_Left;
    Ref<Label> m_MessageLabel_Left;
    Ref<Sprite> m_CharacterSprite_Left;
    Ref<Node> m_RightArea;
    Ref<Label> m_CharacterNameLabel_Right;
    Ref<Label> m_MessageLabel_Right;
    Ref<Sprite> m_CharacterSprite_Right;
    Ref<Node> m_SpeechBox;
    /// Left, then right: the portrait and the name, and the portrait alone.
    std::vector<Ref<Node>> m_HeaderList;
    std::vector<Ref<Node>> m_PortraitList;

    std::vector<Ref<TutorialButton>> m_ActionButtonList;
    Ref<Node> m_PointLight;
    Ref<Sprite> m_LightFrame;
    Ref<Sprite> m_LightRim;
    /// Above, below, left and right of the light.
    std::vector<Ref<Sprite>> m_ShadeList;
    Ref<TouchArea> m_BlockTop;
    Ref<TouchArea> m_BlockBottom;
    Ref<TouchArea> m_BlockLeft;
    Ref<TouchArea> m_BlockRight;
    Ref<Node> m_ArrowArea;
    Ref<Sprite> m_ArrowSprite;
    Ref<Node> m_ArrowEffectUp;
    Ref<Node> m_ArrowEffectDown;
    Ref<ParticleEmitter> m_ArrowEffectClick;

    // The side in use
    Ref<Label> m_CharacterNameLabel;
    Ref<Label> m_MessageLabel;
    Ref<Sprite> m_CharacterSprite;
    Ref<Node> m_Portrait;
    size_t m_nHeaderPlace = 0;
    /// What the portrait and the pointer saw at their last look, so that what passes by does not move them.
    std::optional<StoryObstacles> m_hSpeakerSeen;
    std::optional<StoryObstacles> m_hPointerSeen;

    std::vector<Shared<StoryCode>> m_hStorySet;
    int m_nCurrentProgress = 0;
    /// Of the next row.
    int m_nCurrentStoryIdx = 0;
    bool m_bStoryIng = false;
    /// A tap plays the next row.
    bool m_bCompleteAct = true;

    std::string m_strCurrentString;
    bool m_bNarration = false;
    bool m_bStopNarration = false;

    TutorialButtonProcessArgs m_hButtonArgs;
    Ref<TouchArea> m_CurrentActionButton;
    /// The button holds it weakly, so dropping it unhooks the button.
    std::shared_ptr<Action> m_hActionDelegate;
    bool m_bWaitPacket = false;
    /// Of the places that the pointer may point from.
    std::optional<size_t> m_nArrowPlace;
    /// Where the light is, on the screen.
    Rect m_hLitButton;
};
