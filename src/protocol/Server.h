/*
 * Declares one sender for each kind of request, together with the address and the posting step
 * that they share. The bodies are stamped out by DEFINE_SENDER in ServerSenders.cpp, which runs
 * over FOR_EACH_REQUEST. Control passes from a sender to Post, which forms the address from the
 * record's kType, and on to InternetData, which adds the common fields and transmits. The reply
 * returns through `onComplete`, so a sender comes back to its caller without a result.
 */
#pragma once

#include <string>

#include "protocol/transport/OnLoadComplete.h"
#include "protocol/wire/PostData.h"
#include "protocol/wire/RequestType.h"

/// The catalogue of all that the client can ask of the game server. Each sender digests its record, builds the form and
/// posts it. Callers usually go through `Send`, which also reads the reply.
class Server {
public:
    /// The version of the protocol that this client speaks.
    static constexpr const char* APP_VERSION = "98";

    // The instance is a function-local static, built on the first call; Settings is first reached
    // for the address at that moment. `Send` and `SendQuietly` call their sender on this instance.
    static Server& GetInstance();

    /// The server's address, ending in "/". It is the setting itself, so it follows `--server`.
    const std::string& m_strServerPath;

    // Accounts and the session: requests/AccountRequests.h
    void Config(struct CConfigInfo& hPostData, OnLoadComplete onComplete);
    // Its type brings its own path. With a server address ending in "/", Post makes an address
    // that ends in "//tobble/protocol.dev/?type=code".
    void Code(struct CCodeInfo& hPostData, OnLoadComplete onComplete);
    // The record's constructor sets m_strExtra to the device model. The digest list names that
    // field and the form list does not, while m_strSalt, m_strPublicKey and m_strTimestamp are in
    // the form list alone, so neither list can be derived from the other.
    void Login(struct CLoginInfo& hPostData, OnLoadComplete onComplete);
    // Its type sets m_bSimple, so InternetData sends an empty m_strlc_ instead of the language
    // name and does not log fields that are null.
    void Register(struct CRegisterInfo& hPostData, OnLoadComplete onComplete);
    // A record is named "C", the sender's name, then "Info", hence the doubled ending here.
    // CCraftShopInfoProtocol is the exception, which works because DEFINE_SENDER takes both names
    // separately.
    void PlayerInfo(struct CPlayerInfoInfo& hPostData, OnLoadComplete onComplete);
    void SetPlayerInfo(struct CSetPlayerInfoInfo& hPostData, OnLoadComplete onComplete);
    // The digest list puts m_strNickName before m_strMode, the reverse of the record's own field
    // order. Keep the two orders apart when adding fields.
    void ChangeNickName(struct CChangeNickNameInfo& hPostData, OnLoadComplete onComplete);
    void CheckCode(struct CCheckCodeInfo& hPostData, OnLoadComplete onComplete);
    // m_bFreshLoginTime is off for this type, so Post keeps the m_nLoginTime already in the form
    // instead of taking the member's server_time.
    void ErrorReporting(struct CErrorReportingInfo& hPostData, OnLoadComplete onComplete);
    void SimpleCommand(struct CSimpleCommandInfo& hPostData, OnLoadComplete onComplete);
    // InternetData recognises this request by "checkserverdata" in its address. Its failures
    // therefore skip the retry handler and leave the countdown as it is, and its replies do not
    // reach the tutorial's observer. Changing the tag would undo both.
    void CheckServerData(struct CCheckServerDataInfo& hPostData, OnLoadComplete onComplete);

    // Story battles and decks: requests/StoryRequests.h
    void GameStart(struct CGameStartInfo& hPostData, OnLoadComplete onComplete);
    // Writing `struct` in the parameter declares the record's type on the spot, so this header
    // needs no request headers. Code that fills in a record must include the one named above its
    // group.
    void GameResult(struct CGameResultInfo& hPostData, OnLoadComplete onComplete);
    void HeroDeck(struct CHeroDeckInfo& hPostData, OnLoadComplete onComplete);
    void DeckLeader(struct CDeckLeaderInfo& hPostData, OnLoadComplete onComplete);
    void Respin(struct CRespinInfo& hPostData, OnLoadComplete onComplete);

    // Arena and colosseum: requests/ArenaRequests.h
    void StartArena(struct CStartArenaInfo& hPostData, OnLoadComplete onComplete);
    // Called directly, a sender runs MakeHash() on the caller's own record. `Send` takes the
    // record as const and StartExchange works on a copy.
    void ArenaResult(struct CArenaResultInfo& hPostData, OnLoadComplete onComplete);
    void ReceiveArenaBonus(struct CReceiveArenaBonusInfo& hPostData, OnLoadComplete onComplete);
    void OpenArenaBox(struct COpenArenaBoxInfo& hPostData, OnLoadComplete onComplete);
    void StartColosseum(struct CStartColosseumInfo& hPostData, OnLoadComplete onComplete);
    void ColosseumResult(struct CColosseumResultInfo& hPostData, OnLoadComplete onComplete);
    void ColosseumData(struct CColosseumDataInfo& hPostData, OnLoadComplete onComplete);

    // Special dungeons: requests/SpecialDungeonRequests.h
    void StartSpecialDungeon(struct CStartSpecialDungeonInfo& hPostData, OnLoadComplete onComplete);
    void SpecialGameResult(struct CSpecialGameResultInfo& hPostData, OnLoadComplete onComplete);

    // Boss war: requests/BossWarRequests.h
    void StartBossWar(struct CStartBossWarInfo& hPostData, OnLoadComplete onComplete);
    // Through `Send`, MakeHash() runs twice on the same record: in StartExchange, before the log
    // text is taken, and again in the sender. It has to stay repeatable.
    void BossWarResult(struct CBossWarResultInfo& hPostData, OnLoadComplete onComplete);
    void BossWarReward(struct CBossWarRewardInfo& hPostData, OnLoadComplete onComplete);
    void BossWarInfo(struct CBossWarInfoInfo& hPostData, OnLoadComplete onComplete);

    // Heroes and the creature: requests/HeroRequests.h
    void SummonHero(struct CSummonHeroInfo& hPostData, OnLoadComplete onComplete);
    void DiassembleHero(struct CDiassembleHeroInfo& hPostData, OnLoadComplete onComplete);
    void LevelUpHero(struct CLevelUpHeroInfo& hPostData, OnLoadComplete onComplete);
    void GradeUpHero(struct CGradeUpHeroInfo& hPostData, OnLoadComplete onComplete);
    void ChangeCostume(struct CChangeCostumeInfo& hPostData, OnLoadComplete onComplete);
    void AbsorbHero(struct CAbsorbHeroInfo& hPostData, OnLoadComplete onComplete);
    void EvolutionSoul(struct CEvolutionSoulInfo& hPostData, OnLoadComplete onComplete);
    void SecondHero(struct CSecondHeroInfo& hPostData, OnLoadComplete onComplete);
    void URPotenUp(struct CURPotenUpInfo& hPostData, OnLoadComplete onComplete);
    void Tatics(struct CTaticsInfo& hPostData, OnLoadComplete onComplete);
    void LevelupTobbleSkill(struct CLevelupTobbleSkillInfo& hPostData, OnLoadComplete onComplete);
    void RecvHeroBookReward(struct CRecvHeroBookRewardInfo& hPostData, OnLoadComplete onComplete);
    void ReservePurchaseHero(struct CReservePurchaseHeroInfo& hPostData, OnLoadComplete onComplete);

    // Equipment and items: requests/ItemRequests.h
    void EquipItem(struct CEquipItemInfo& hPostData, OnLoadComplete onComplete);
    void EquipItemList(struct CEquipItemListInfo& hPostData, OnLoadComplete onComplete);
    void EnchantItem(struct CEnchantItemInfo& hPostData, OnLoadComplete onComplete);
    void EnchantJewelItem(struct CEnchantJewelItemInfo& hPostData, OnLoadComplete onComplete);
    void BreakLimitItem(struct CBreakLimitItemInfo& hPostData, OnLoadComplete onComplete);
    void EvolutionItem(struct CEvolutionItemInfo& hPostData, OnLoadComplete onComplete);
    void DiassembleItem(struct CDiassembleItemInfo& hPostData, OnLoadComplete onComplete);
    void SellItems(struct CSellItemsInfo& hPostData, OnLoadComplete onComplete);
    void Inquiry(struct CInquiryInfo& hPostData, OnLoadComplete onComplete);
    void LockState(struct CLockStateInfo& hPostData, OnLoadComplete onComplete);
    void ComposeItem(struct CComposeItemInfo& hPostData, OnLoadComplete onComplete);
    void ExchangeConsumable(struct CExchangeConsumableInfo& hPostData, OnLoadComplete onComplete);
    void InsigniaEnahcnat(struct CInsigniaEnahcnatInfo& hPostData, OnLoadComplete onComplete);
    void BelongItem(struct CBelongItemInfo& hPostData, OnLoadComplete onComplete);

    // Craft shop: requests/CraftRequests.h
    void CraftShop(struct CCraftShopInfoProtocol& hPostData, OnLoadComplete onComplete);

    // Shops: requests/ShopRequests.h
    void BuyItem(struct CBuyItemInfo& hPostData, OnLoadComplete onComplete);
    // To be passed to `Send`, a sender must remain a non-const member that returns void and takes
    // exactly these two parameters; otherwise it no longer matches Sender<Request>.
    void BuyTodayShopItem(struct CBuyTodayShopItemInfo& hPostData, OnLoadComplete onComplete);
    void BuySpecialShopItem(struct CBuySpecialShopItemInfo& hPostData, OnLoadComplete onComplete);
    void BuyDustShopItem(struct CBuyDustShopItemInfo& hPostData, OnLoadComplete onComplete);
    void BuyBookShop(struct CBuyBookShopInfo& hPostData, OnLoadComplete onComplete);
    void BuyShopOffer(struct CBuyShopOfferInfo& hPostData, OnLoadComplete onComplete);
    void RecvFreeItem(struct CRecvFreeItemInfo& hPostData, OnLoadComplete onComplete);
    void RecvPackageReward(struct CRecvPackageRewardInfo& hPostData, OnLoadComplete onComplete);

    // Store purchases: requests/StoreRequests.h
    void Charge(struct CChargeInfo& hPostData, OnLoadComplete onComplete);
    void LoadPaymentItemTable(struct CLoadPaymentItemTableInfo& hPostData, OnLoadComplete onComplete);

    // Village: requests/VillageRequests.h
    void BuildingWork(struct CBuildingWorkInfo& hPostData, OnLoadComplete onComplete);
    void BuyBuildingMaterials(struct CBuyBuildingMaterialsInfo& hPostData, OnLoadComplete onComplete);
    void ReceiveTowerReward(struct CReceiveTowerRewardInfo& hPostData, OnLoadComplete onComplete);

    // Quests, mail and rewards: requests/RewardRequests.h
    void CompleteQuest(struct CCompleteQuestInfo& hPostData, OnLoadComplete onComplete);
    void RecvQuestCube(struct CRecvQuestCubeInfo& hPostData, OnLoadComplete onComplete);
    void CompleteAchieve(struct CCompleteAchieveInfo& hPostData, OnLoadComplete onComplete);
    // The tutorial's extra field is not tied to this sender. InternetData adds it to a post whose
    // address contains EXTERNAL_ADD_PACKET_CODE, whichever sender made it, and does so after
    // MakeHash() has run.
    void ReceiveTutorialReward(struct CReceiveTutorialRewardInfo& hPostData, OnLoadComplete onComplete);
    void RecvMail(struct CRecvMailInfo& hPostData, OnLoadComplete onComplete);
    void Attend(struct CAttendInfo& hPostData, OnLoadComplete onComplete);
    void ReceiveStageBonus(struct CReceiveStageBonusInfo& hPostData, OnLoadComplete onComplete);

    // Clans and clan war: requests/ClanRequests.h
    void ClanInfo(struct CClanInfoInfo& hPostData, OnLoadComplete onComplete);
    void ClanSetting(struct CClanSettingInfo& hPostData, OnLoadComplete onComplete);
    void ClanMember(struct CClanMemberInfo& hPostData, OnLoadComplete onComplete);
    void SendChatMessage(struct CSendChatMessageInfo& hPostData, OnLoadComplete onComplete);
    void StartClanWar(struct CStartClanWarInfo& hPostData, OnLoadComplete onComplete);
    void ClanWarResult(struct CClanWarResultInfo& hPostData, OnLoadComplete onComplete);

    // Mini-games: requests/MiniGameRequests.h
    void RobotGame(struct CRobotGameInfo& hPostData, OnLoadComplete onComplete);
    // A sender declared here without an entry in FOR_EACH_REQUEST compiles, but fails to link once
    // it is used. An entry without a declaration does not compile.
    void ArrowGame(struct CArrowGameInfo& hPostData, OnLoadComplete onComplete);

private:
    // Binds m_strServerPath to the setting. A reference cannot be bound again later, so the
    // Settings object must outlive this one.
    Server();

    // Takes a finished form, so senders call MakeHash() and ToForm() first. It is const because
    // the sequence number and the retry state live in InternetData.
    void Post(const RequestType& type, PostData form, OnLoadComplete onComplete) const;
};
