/*
 * Gathers the slots through which the rest of the program reaches the game's windows. A slot pairs
 * a window type with the layout name it is built from and, for some, a tier; the others take the
 * default of `WindowSlot`. There is no logic here: callers ask a slot whether its window is built
 * or visible, and reach the window itself with `->`. `ShellLinks`, for one, finds these slots as
 * members of `MainScene`. Adding a window takes a forward declaration, unless its type already has
 * one, and a slot.
 */
#pragma once

#include "shell/window/WindowSlot.h"

// The types are only declared, because a slot needs no more than the name as its template argument
// here. Code that calls into a window through its slot must include that window's own header, as
// `ShellLinks.cpp` does for `MainLobby`, `MailWindow` and `HeroInfoPopup`.
class ArenaRewardPopup;
class ArenaStartWindow;
class AttendWindow;
class BlockerWindow;
class BossStartWindow;
class CWindow;
class CarrotFarmSeedWindow;
class CarrotFarmWindow;
class ChangeNickNameWindow;
class CharacterInfoWindow;
class CircusWindow;
class ClanInfoWindow;
class ClanStickerWindow;
class ClanWarStatusWindow;
class ClanWarWindow;
class ClanWindow;
// Serves two slots below, `m_ColsseumStartWindow` and `m_MinorStartWindow`, so a change to this
// class affects both windows.
class ColosseumStartWindow;
class ComposeStoneWindow;
class ConsumablePopupWindow;
class ContinuePlaySettingWindow;
class CraftShopWindow;
class CreditWindow;
class DiassembleItemProgressWindow;
class DiassembleProgressWindow;
class EnchantStoneWindow;
class EventWindow;
class GameDefeatWindow;
class GameResultWindow;
class GoldMineWindow;
class HelpWindow;
class HeroBookPopupWindow;
class HeroBookWindow;
class HeroDeckConfirmWindow;
class HeroDeckWindow;
class HeroInfoPopup;
class InputCodeWindow;
class InputPlayerNameWindow;
class InviteFriendWindow;
class ItemInfoWindow;
class ItemPopupWindow;
class LandingWindow;
class LanguageWindow;
class LoadingSplash;
class LoginWindow;
class MailView;
class MailWindow;
class MainHelpWindow;
class MainLobby;
class MaintenanceWindow;
class ManageConsumableWindow;
class ManageHeroWindow;
class ManageItemWindow;
class ManageTobbleWindow;
class MessageBox;
class MiniGameSelectWindow;
class OptionWindow;
class PauseConfirmWindow;
class PauseSplash;
class PlayDungeon;
class QuestWindow;
class RankingWindow;
class RewardResultWindow;
class RobotGameStartWindow;
class RobotGameWindow;
class ScenarioWindow;
class SelectDungeonWindow;
class SelectJewelStoneWindow;
class SelectPurchaseHeroWindow;
class ShopPopupWindow;
class ShopWindow;
class SleepWindow;
class SpecialDungeonDetailWindow;
class SpecialDungeonWindow;
class SpecialShopWindow;
class SpeedClearWindow;
class StageDetailWindow;
class StageLevelWindow;
class StoryController;
class SummonHeroWindow;
class TermsWindow;
class TooltipWindow;
class URPotenWindow;
class VillagePopupWindow;
class VillageWindow;

/// Every window of the game scene, with the layout that it is built from.
struct SceneWindows {
    using Tier = WindowSlotBase::Tier;

    // Start-up and accounts
    WindowSlot<LandingWindow> SCENE_LANDING{"LandingWindow"};
    WindowSlot<LoginWindow> SCENE_LOGIN{"LoginWindow"};
    WindowSlot<OptionWindow> m_OptionWindow{"OptionWindow"};
    WindowSlot<InputCodeWindow> m_InputCodeWindow{"InputCodeWindow"};
    WindowSlot<ScenarioWindow> m_ScenarioWindow{"ScenarioWindow"};
    WindowSlot<MaintenanceWindow> m_MaintenanceWindow{"MaintenanceWindow"};
    WindowSlot<InputPlayerNameWindow> m_InputPlayerNameWindow{"InputPlayerNameWindow"};
    WindowSlot<TermsWindow> m_TermsWindow{"TermsWindow"};
    WindowSlot<LanguageWindow> m_LanguageWindow{"LanguageWindow"};
    WindowSlot<CreditWindow> m_CreditWindow{"CreditWindow"};
    WindowSlot<InviteFriendWindow> m_InviteFriendWindow{"InviteFriendWindow"};
    WindowSlot<ChangeNickNameWindow> m_ChangeNickNameWindow{"ChangeNickNameWindow"};
    // Shares `Tier::Story` with the slot below; the other start-up windows name no tier.
    WindowSlot<StoryController> m_StoryController{"StoryController", Tier::Story};
    // Typed as plain `CWindow`, so callers get only what that class offers through this slot. The
    // layout name, not the type, decides what the window contains.
    WindowSlot<CWindow> m_Tutorial_IngameInfoWindow{"IngameInfoWindow", Tier::Story};

    // The shell
    WindowSlot<MainLobby> SCENE_LOBBY{"MainLobby"};
    WindowSlot<HelpWindow> m_HelpWindow{"HelpWindow"};
    WindowSlot<MainHelpWindow> m_MainHelpWindow{"MainHelpWindow"};
    // The one slot in `Tier::Messages`, which keeps message boxes in a tier apart from the windows
    // that raise them.
    WindowSlot<MessageBox> m_MessageBox{"MessageBox", Tier::Messages};
    // `Tier::Loading` holds three slots: this one, `m_LoadingView` and `m_PauseSplash` further
    // down. A change to how that tier behaves touches all three.
    WindowSlot<BlockerWindow> m_BlockerWindow{"BlockerWindow", Tier::Loading};
    // The field is called a view, but its type and layout are both `LoadingSplash`; search for
    // that name to find the layout.
    WindowSlot<LoadingSplash> m_LoadingView{"LoadingSplash", Tier::Loading};
    // `Tier::Top` is shared by the tooltip and the sleep window, and by no other slot here.
    WindowSlot<TooltipWindow> m_Tooltip{"TooltipWindow", Tier::Top};
    WindowSlot<SleepWindow> m_SleepWindow{"SleepWindow", Tier::Top};

    // Battles
    WindowSlot<PlayDungeon> SCENE_PLAYDUNGEON{"PlayDungeon"};
    WindowSlot<ContinuePlaySettingWindow> m_ContinuePlaySettingWindow{"ContinuePlaySettingWindow"};
    WindowSlot<GameResultWindow> m_GameResultWindow{"GameResultWindow"};
    WindowSlot<GameDefeatWindow> m_GameDefeatWindow{"GameDefeatWindow"};
    WindowSlot<ArenaStartWindow> m_ArenaStartWindow{"ArenaStartWindow"};
    WindowSlot<BossStartWindow> m_BossStartWindow{"BossStartWindow"};
    // The field is spelled differently from its type and layout, so a text search for
    // `ColosseumStartWindow` finds the declaration but not the uses of the field.
    WindowSlot<ColosseumStartWindow> m_ColsseumStartWindow{"ColosseumStartWindow"};
    // Same class as the slot above, built from a different layout. The two slots are separate
    // members, so asking one whether its window is built says nothing about the other.
    WindowSlot<ColosseumStartWindow> m_MinorStartWindow{"MinorStartWindow"};
    WindowSlot<PauseConfirmWindow> m_PauseConfirmWindow{"PauseConfirmWindow"};
    // Placed in `Tier::Loading` beside the loading splash, whereas `m_PauseConfirmWindow` above
    // stays in the default tier.
    WindowSlot<PauseSplash> m_PauseSplash{"PauseSplash", Tier::Loading};

    // Heroes
    WindowSlot<ManageHeroWindow> m_ManageHeroWindow{"ManageHeroWindow"};
    WindowSlot<SummonHeroWindow> m_SummonHeroWindow{"SummonHeroWindow"};
    // Heroes and items each have a progress window of their own type; the one for items is
    // `m_DiassmbleItemProgressWindow`.
    WindowSlot<DiassembleProgressWindow> m_DiassmbleProgressWindow{"DiassembleProgressWindow"};
    WindowSlot<CharacterInfoWindow> m_CharacterInfoWindow{"CharacterInfoWindow"};
    // `ShellLinks::ShowHeroResult` opens this popup in its result mode and passes a callback that
    // the popup hands itself to.
    WindowSlot<HeroInfoPopup> m_HeroInfoPopup{"HeroInfoPopup"};
    WindowSlot<ManageTobbleWindow> m_ManageTobbleWindow{"ManageTobbleWindow"};
    WindowSlot<HeroBookWindow> m_HeroBookWindow{"HeroBookWindow"};
    WindowSlot<HeroBookPopupWindow> m_HeroBookPopupWindow{"HeroBookPopupWindow"};
    WindowSlot<HeroDeckConfirmWindow> m_HeroDeckConfirmWindow{"HeroDeckConfirmWindow"};
    WindowSlot<SelectPurchaseHeroWindow> m_SelectPurchaseHeroWindow{"SelectPurchaseHeroWindow"};
    WindowSlot<ItemPopupWindow> m_ItemPopupWindow{"ItemPopupWindow"};
    WindowSlot<HeroDeckWindow> m_hHeroDeckWindow{"HeroDeckWindow"};
    WindowSlot<URPotenWindow> m_URPotenWindow{"URPotenWindow"};

    // Items
    WindowSlot<ManageItemWindow> m_ManageItemWindow{"ManageItemWindow"};
    WindowSlot<ManageConsumableWindow> m_ManageConsumableWindow{"ManageConsumableWindow"};
    WindowSlot<DiassembleItemProgressWindow> m_DiassmbleItemProgressWindow{"DiassembleItemProgressWindow"};
    WindowSlot<ItemInfoWindow> m_ItemInfoWindow{"ItemInfoWindow"};
    WindowSlot<ComposeStoneWindow> m_ComposeStoneWindow{"ComposeStoneWindow"};
    WindowSlot<ConsumablePopupWindow> m_ConsumablePopupWindow{"ConsumablePopupWindow"};
    WindowSlot<CraftShopWindow> m_CraftShopWindow{"CraftShopWindow"};
    WindowSlot<EnchantStoneWindow> m_EnchantStoneWindow{"EnchantStoneWindow"};
    WindowSlot<SelectJewelStoneWindow> m_SelectJewelStoneWindow{"SelectJewelStoneWindow"};

    // Stages, quests, mail and events
    WindowSlot<SelectDungeonWindow> m_SelectDungeonWindow{"SelectDungeonWindow"};
    WindowSlot<StageDetailWindow> m_StageDetailWindow{"StageDetailWindow"};
    WindowSlot<StageLevelWindow> m_StageLevelWindow{"StageLevelWindow"};
    WindowSlot<RewardResultWindow> m_RewardResultWindow{"RewardResultWindow"};
    WindowSlot<SpecialDungeonWindow> m_SpecialDungeonWindow{"SpecialDungeonWindow"};
    WindowSlot<SpecialDungeonDetailWindow> m_SpecialDungeonDetailWindow{"SpecialDungeonDetailWindow"};
    WindowSlot<QuestWindow> m_QuestWindow{"QuestWindow"};
    // `ShellLinks::RefreshMailViews` refreshes this window only while it is visible, so whatever
    // shows it later must not count on having received an earlier refresh.
    WindowSlot<MailWindow> m_MailWindow{"MailWindow"};
    // A separate slot from `m_MailWindow`; `ShellLinks::RefreshMailViews` makes no call on it.
    WindowSlot<MailView> m_MailView{"MailView"};
    WindowSlot<EventWindow> m_EventWindow{"EventWindow"};
    WindowSlot<SpeedClearWindow> m_SpeedClearWindow{"SpeedClearWindow"};
    WindowSlot<AttendWindow> m_hAttendWindow{"AttendWindow"};

    // Clans, arena and colosseum
    WindowSlot<ArenaRewardPopup> m_ArenaRewardPopup{"ArenaRewardPopup"};
    WindowSlot<RankingWindow> m_RankingWindow{"RankingWindow"};
    WindowSlot<ClanWindow> m_hClanWindow{"ClanWindow"};
    WindowSlot<ClanInfoWindow> m_hClanInfoWindow{"ClanInfoWindow"};
    WindowSlot<ClanWarWindow> m_hClanWarWindow{"ClanWarWindow"};
    WindowSlot<ClanWarStatusWindow> m_ClanWarStatusWindow{"ClanWarStatusWindow"};
    WindowSlot<ClanStickerWindow> m_ClanStickerWindow{"ClanStickerWindow"};

    // Shop, village and farm
    WindowSlot<CarrotFarmWindow> m_CarrotFarmWindow{"CarrotFarmWindow"};
    WindowSlot<GoldMineWindow> m_GoldMineWindow{"GoldMineWindow"};
    WindowSlot<VillageWindow> m_VillageWindow{"VillageWindow"};
    WindowSlot<VillagePopupWindow> m_VillagePopupWindow{"VillagePopupWindow"};
    WindowSlot<CarrotFarmSeedWindow> m_CarrotFarmSeedWindow{"CarrotFarmSeedWindow"};
    WindowSlot<ShopWindow> m_ShopWindow{"ShopWindow"};
    WindowSlot<ShopPopupWindow> m_ShopPopupWindow{"ShopPopupWindow"};
    WindowSlot<CircusWindow> m_CircusWindow{"CircusWindow"};
    // League points do not come through this slot directly: `ShellLinks::SetLeaguePoints` asks
    // `SpecialShopWindow::LeagueWindow` for the window that belongs to the given shop type.
    WindowSlot<SpecialShopWindow> m_SpecialShopWindow{"SpecialShopWindow"};

    // Mini-games
    WindowSlot<RobotGameWindow> m_hRobotGameWindow{"RobotGameWindow"};
    WindowSlot<RobotGameStartWindow> m_hRobotGameStartWindow{"RobotGameStartWindow"};
    WindowSlot<MiniGameSelectWindow> m_hMiniGameSelectWindow{"MiniGameSelectWindow"};
};
