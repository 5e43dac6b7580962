/*
 * Declares a component that pairs two door nodes with the display of one command, reward or hero.
 * Callers drive it through the public setters and the open and close calls, while the private
 * helpers each take just the values for one kind of display. The command, the door state and the
 * speed are kept as fields, so they last between frames for Update.
 */
#pragma once

#include <string>

#include "battle/flow/box/TobbleCommand.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class HeroItem_Simple;
class Label;
class Sprite;
class TooltipLauncher;
struct CHeroData;

// Close and Open are the resting states, Closing and Opening the ones in between, so "not Open"
// does not mean "shut".
enum class eTobbleBoxDoorStatus { Close = 0, Open = 1, Closing = 2, Opening = 3 };

/// A pair of sliding doors, with a command, a reward or a hero behind them. Its layout is 116 by 132.
class TobbleBoxSlot : public Component {
public:
    // Serves as the default of Open and as the starting value of m_fOpenSpeed, so a change here
    // reaches both.
    static constexpr float kOpenSpeed = 6;

    void Open(float speed = kOpenSpeed);
    void Close(bool bImmadiate);
    bool IsOpen() const;

    void SetStatus(const Shared<TobbleCommand>& command, int level);
    eTobbleCommandType GetStatus() const;
    /// Shows the command again at a higher level, with a flash; nothing behind closed doors.
    void UpgradeSlotItem(int level);
    void SetHeroData(const Shared<CHeroData>& hero);
    void SetCustomData(const std::string& icon, const std::string& text);

    void Bind(Binder& layout) override;

    // Public and held through Shared, and empty until a command is given.
    Shared<TobbleCommand> m_hTobbleCommand;

private:
    void Update() override;

    void MoveDoors(bool open, float factor);
    void ShowCard(const std::string& background, const std::string& icon, const std::string& tooltip);
    void ShowCaption(const std::string& text);
    void ShowAttack(const std::string& side, const std::string& sideId, int level);
    void ShowItem(const std::string& background, eTobbleItemType item);
    void ShowReward(const TobbleCommand& reward);
    void ShowEquipment(int64_t serial);
    void ShowTutorialTag();

    Ref<Node> m_DoorTop;
    Ref<Node> m_DoorBottom;
    Ref<Node> m_Transform_DoorTop_Open;
    Ref<Node> m_Transform_DoorTop_Close;
    Ref<Node> m_Transform_DoorBottom_Open;
    Ref<Node> m_Transform_DoorBottom_Close;
    Ref<Sprite> m_Background;
    Ref<Sprite> m_ActionIcon;
    Ref<HeroItem_Simple> m_HeroItem;
    Ref<Label> m_TierLabel;
    Ref<Node> m_DescArea;
    Ref<Label> m_DescLabel;
    Ref<TooltipLauncher> m_TooltipLauncher;
    Ref<Node> m_TutorialTag;
    Ref<Node> m_TutorialTagLabel_Ally;
    Ref<Node> m_TutorialTagLabel_Enemy;
    // A new slot starts out shut.
    eTobbleBoxDoorStatus m_eOpenStatus = eTobbleBoxDoorStatus::Close;
    float m_fOpenSpeed = kOpenSpeed;
};
