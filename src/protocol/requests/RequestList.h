#pragma once

#include "protocol/requests/Requests.h"

/// Calls `X(Sender, Request)` for every request type the client can send, `Sender` being its method in `Server`.
/// Whatever must be done once for each type, such as instantiating its record and reply, walks this list.
#define FOR_EACH_REQUEST(X)                              \
    /* Accounts and the session: AccountRequests.h */    \
    X(Config, CConfigInfo)                               \
    X(Code, CCodeInfo)                                   \
    X(Login, CLoginInfo)                                 \
    X(Register, CRegisterInfo)                           \
    X(PlayerInfo, CPlayerInfoInfo)                       \
    X(SetPlayerInfo, CSetPlayerInfoInfo)                 \
    X(ChangeNickName, CChangeNickNameInfo)               \
    X(CheckCode, CCheckCodeInfo)                         \
    X(ErrorReporting, CErrorReportingInfo)               \
    X(SimpleCommand, CSimpleCommandInfo)                 \
    X(CheckServerData, CCheckServerDataInfo)             \
    /* Story battles and decks: StoryRequests.h */       \
    X(GameStart, CGameStartInfo)                         \
    X(GameResult, CGameResultInfo)                       \
    X(HeroDeck, CHeroDeckInfo)                           \
    X(DeckLeader, CDeckLeaderInfo)                       \
    X(Respin, CRespinInfo)                               \
    /* Arena and colosseum: ArenaRequests.h */           \
    X(StartArena, CStartArenaInfo)                       \
    X(ArenaResult, CArenaResultInfo)                     \
    X(ReceiveArenaBonus, CReceiveArenaBonusInfo)         \
    X(OpenArenaBox, COpenArenaBoxInfo)                   \
    X(StartColosseum, CStartColosseumInfo)               \
    X(ColosseumResult, CColosseumResultInfo)             \
    X(ColosseumData, CColosseumDataInfo)                 \
    /* Special dungeons: SpecialDungeonRequests.h */     \
    X(StartSpecialDungeon, CStartSpecialDungeonInfo)     \
    X(SpecialGameResult, CSpecialGameResultInfo)         \
    /* Boss war: BossWarRequests.h */                    \
    X(StartBossWar, CStartBossWarInfo)                   \
    X(BossWarResult, CBossWarResultInfo)                 \
    X(BossWarReward, CBossWarRewardInfo)                 \
    X(BossWarInfo, CBossWarInfoInfo)                     \
    /* Heroes and the creature: HeroRequests.h */        \
    X(SummonHero, CSummonHeroInfo)                       \
    X(DiassembleHero, CDiassembleHeroInfo)               \
    X(LevelUpHero, CLevelUpHeroInfo)                     \
    X(GradeUpHero, CGradeUpHeroInfo)                     \
    X(ChangeCostume, CChangeCostumeInfo)                 \
    X(AbsorbHero, CAbsorbHeroInfo)                       \
    X(EvolutionSoul, CEvolutionSoulInfo)                 \
    X(SecondHero, CSecondHeroInfo)                       \
    X(URPotenUp, CURPotenUpInfo)                         \
    X(Tatics, CTaticsInfo)                               \
    X(LevelupTobbleSkill, CLevelupTobbleSkillInfo)       \
    X(RecvHeroBookReward, CRecvHeroBookRewardInfo)       \
    X(ReservePurchaseHero, CReservePurchaseHeroInfo)     \
    /* Equipment and items: ItemRequests.h */            \
    X(EquipItem, CEquipItemInfo)                         \
    X(EquipItemList, CEquipItemListInfo)                 \
    X(EnchantItem, CEnchantItemInfo)                     \
    X(EnchantJewelItem, CEnchantJewelItemInfo)           \
    X(BreakLimitItem, CBreakLimitItemInfo)               \
    X(EvolutionItem, CEvolutionItemInfo)                 \
    X(DiassembleItem, CDiassembleItemInfo)               \
    X(SellItems, CSellItemsInfo)                         \
    X(Inquiry, CInquiryInfo)                             \
    X(LockState, CLockStateInfo)                         \
    X(ComposeItem, CComposeItemInfo)                     \
    X(ExchangeConsumable, CExchangeConsumableInfo)       \
    X(InsigniaEnahcnat, CInsigniaEnahcnatInfo)           \
    X(BelongItem, CBelongItemInfo)                       \
    /* Craft shop: CraftRequests.h */                    \
    X(CraftShop, CCraftShopInfoProtocol)                 \
    /* Shops: ShopRequests.h */                          \
    X(BuyItem, CBuyItemInfo)                             \
    X(BuyTodayShopItem, CBuyTodayShopItemInfo)           \
    X(BuySpecialShopItem, CBuySpecialShopItemInfo)       \
    X(BuyDustShopItem, CBuyDustShopItemInfo)             \
    X(BuyBookShop, CBuyBookShopInfo)                     \
    X(BuyShopOffer, CBuyShopOfferInfo)                   \
    X(RecvFreeItem, CRecvFreeItemInfo)                   \
    X(RecvPackageReward, CRecvPackageRewardInfo)         \
    /* Store purchases: StoreRequests.h */               \
    X(Charge, CChargeInfo)                               \
    X(LoadPaymentItemTable, CLoadPaymentItemTableInfo)   \
    /* Village: VillageRequests.h */                     \
    X(BuildingWork, CBuildingWorkInfo)                   \
    X(BuyBuildingMaterials, CBuyBuildingMaterialsInfo)   \
    X(ReceiveTowerReward, CReceiveTowerRewardInfo)       \
    /* Quests, mail and rewards: RewardRequests.h */     \
    X(CompleteQuest, CCompleteQuestInfo)                 \
    X(RecvQuestCube, CRecvQuestCubeInfo)                 \
    X(CompleteAchieve, CCompleteAchieveInfo)             \
    X(ReceiveTutorialReward, CReceiveTutorialRewardInfo) \
    X(RecvMail, CRecvMailInfo)                           \
    X(Attend, CAttendInfo)                               \
    X(ReceiveStageBonus, CReceiveStageBonusInfo)         \
    /* Clans and clan war: ClanRequests.h */             \
    X(ClanInfo, CClanInfoInfo)                           \
    X(ClanSetting, CClanSettingInfo)                     \
    X(ClanMember, CClanMemberInfo)                       \
    X(SendChatMessage, CSendChatMessageInfo)             \
    X(StartClanWar, CStartClanWarInfo)                   \
    X(ClanWarResult, CClanWarResultInfo)                 \
    /* Mini-games: MiniGameRequests.h */                 \
    X(RobotGame, CRobotGameInfo)                         \
    X(ArrowGame, CArrowGameInfo)
