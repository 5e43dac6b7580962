#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CommonItemInfo.h"
#include "data/Util.h"
#include "data/enums/LanguageType.h"
#include "data/enums/eBossCharacter.h"
#include "data/enums/eCharacterType.h"
#include "data/enums/eConsumableSort.h"
#include "data/enums/eContinuePlaySettingWindow.h"
#include "data/enums/eEquipItemType.h"
#include "data/enums/eGamePlace.h"
#include "data/enums/eGameType.h"
#include "data/enums/eHeroSort.h"
#include "data/enums/eItemSort.h"
#include "data/enums/eItemType.h"
#include "data/enums/eSpecialShopType.h"
#include "data/enums/eTobbleItemType.h"
#include "data/enums/eVillageCode.h"
#include "data/local/LocalFiles.h"
#include "data/records/Records.h"
#include "data/rules/GameModeRules.h"
#include "data/session/ExpProgressValue.h"
#include "data/tables/CodeTables.h"
#include "data/tables/TableLoadResult.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/text/Font.h"

template <class Payload>
struct Reply;
struct CArenaResultInfoResultData;
struct CClanWarResultInfoResultData;
struct CColosseumResultInfoResultData;
struct CGameResultInfoResultData;
struct CGameStartInfoResultData;
struct CPlayerInfoInfoResultData;
struct CSpecialGameResultInfoResultData;
struct LoginObject;

template <class Record>
using RecordList = std::vector<Shared<Record>>;

/// Everything that the client knows about the player and the running session.
///
/// Its methods are in data/session, one file a topic; those that talk to the server are in protocol/session.
class SessionData : public Component, public CodeTables {
public:
    /// The wearer serial that stands for the creature.
    static constexpr int64_t PELLOW_HERO_SID = 1;

    static SessionData& Instance();
    SessionData();

    // ---- The player

    Shared<CPlayerInfoResultData_PlayerInfo> PLAYER_INFO;
    Shared<CMemberData> MEMBER_DATA;
    Shared<CConfigInfoResult_Data> CONFIG_DATA;
    Shared<CPlayerSetting> PLAYER_SETTING_INFO;
    Shared<MailInfo> MAIL_INFO;
    Shared<ClanInfo> CLAN_INFO = MakeShared<ClanInfo>();
    Text CLAN_DAY = "0";
    OptionalList<Shared<PurchaseEventData>> PURCHASE_INFO;
    OptionalList<Shared<CPaymentItem>> PAYMENT_ITEM_LIST;
    Text CMS_ENCRYPT_TIME;
    Text CMS_ENCRYPT_KEY;
    Shared<CCraftShopInfo> CRAFT_SHOP_INFO;
    Shared<CVillageData> VILLAGE_DATA;
    RecordList<CVillageInfo> VILLAGE_INFO;
    Shared<CSpecialDungeonInfo> SPECIAL_DUNGEON_INFO;
    OptionalList<Shared<CSpecialDungeonLevelInfo>> SPECIAL_DUNGEON_LEVEL_INFO;
    RecordList<CArenaRewardInfo> ARENA_REWARD_INFO;
    RecordList<CArenaPointInfo> ARENA_POINT_INFO;
    OptionalList<Shared<CHeroDeckData>> DECK_INFO;
    /// What the creature wears.
    RecordList<CItemData> PELLOW_ITEM_INFO;

    // By hero serial
    OrderedMap<int64_t, Shared<CHeroData>> HERO_INFO;
    OrderedMap<int64_t, Shared<CTaticsData>> TATICS_INFO;
    // By item serial
    OrderedMap<int64_t, Shared<CItemData>> ITEM_OBEJCT_INFO;
    OrderedMap<int64_t, Shared<CEnchantData>> ENCHANT_INFO;
    // By quest serial, item code, hero code, stage and area
    OrderedMap<int, Shared<CQuestData>> QUEST_INFO;
    OrderedMap<int, Shared<CConsumableItemData>> ITEM_CONSUMABLE_INFO;
    OrderedMap<int, Shared<CHeroStoneData>> STONE_INFO;
    OrderedMap<int, Shared<CDungeonData>> DUNGEON_INFO;
    OrderedMap<int, Shared<CDungeonAreaData>> DUNGEON_AREA_INFO;

    // ---- The opponent of the last battle against another player

    Shared<CPlayerInfoResultData_PlayerInfo> PLAYER_INFO_OPPONENT;
    OrderedMap<int64_t, Shared<CHeroData>> HERO_INFO_OPPONENT;
    OrderedMap<int64_t, Shared<CTaticsData>> TATICS_INFO_OPPONENT;
    OrderedMap<int64_t, Shared<CItemData>> ITEM_OBEJCT_INFO_OPPONENT;
    OrderedMap<int64_t, Shared<CEnchantData>> ENCHANT_INFO_OPPONENT;
    RecordList<CItemData> PELLOW_ITEM_INFO_OPPONENT;
    OptionalList<Shared<CHeroDeckData>> DECK_INFO_OPPONENT;
    RecordList<CVillageInfo> VILLAGE_INFO_OPPONENT;

    // ---- Worked out from the above

    float m_fInceaseDragonAttack = 0;
    float m_fInceaseDragonAttack_Opponent = 0;
    float MAGIC_TOWER_VALUE = 0;
    float KNIGHT_TOWER_VALUE = 0;
    float MAGIC_TOWER_VALUE_OPPONENT = 0;
    float KNIGHT_TOWER_VALUE_OPPONENT = 0;
    int CURRENT_ITEM_BAG = 45;
    int CURRENT_HERO_BAG = 80;
    /// The strongest free item of each item code; a special item goes by its costume.
    OrderedMap<int, Shared<CItemData>> m_hBestItemList;

    // ---- The device and the native host

    Shared<LocalSettings> LOCAL_SETTING;
    Shared<LocalLanguage> LOCAL_LANGUAGE;
    Text STORE_INFO;
    Text BUILD_TYPE = "";
    Text CLIENT_VERSION;
    Text PUSH_TOKEN;
    Shared<LoginObject> m_hGamcenterLoginObject;
    /// The store's own price texts, by product identifier.
    OrderedMap<std::string, Text> m_ExternalPriceList;
    /// Set for good once store prices have been merged into a payment item table.
    bool m_bRefreshExternalPrice = false;
    std::string m_strAesKey;

    // ---- What one screen leaves for another

    bool m_bIsLogin = false;
    eGamePlace m_eGamePlace = eGamePlace::None;
    bool m_bFirstLobby = true;
    /// The hero book's reward badge is up to date.
    bool m_bCheckNewHero = false;
    /// The deck editor still asks about unbalanced decks.
    bool m_bAskBalance = true;
    bool m_bIgnorePauseSplash = false;
    int64_t m_nCurrentChatDate = 0;

    int m_nLastDungeonID = 0;
    int m_nCurrentDungeonID = 0;
    int m_nLastStarRate = 3;
    eContinuePlaySettingWindow m_ContinuePlayType = eContinuePlaySettingWindow::None;
    bool m_bContinueLoopMode = false;
    bool m_bThreeStarCheck = false;
    bool m_bThreeStarCheck_Loop = false;
    bool m_bFullAuto = true;
    float BASE_TIME_SCALE = 1;

    eGameType m_CurrentColosseumType = eGameType::None;
    Text CLANWAR_START_KEY = "";
    /// The hero code that fights the running clan war without its tactics.
    int m_nExceptHeroCode = 1000;
    eBossCharacter m_hBossType = eBossCharacter::Hades;
    Text m_strBossWarHashID = "";
    Text m_strBossHP = "";
    int64_t m_nBosswarDamage = 0;

    // ---- Life cycle

    /// Back to the signed-out state; the caller then loads the first scene.
    void ResetSession();
    static int TARGET_FRAME_RATE();
    /// Vertical sync is on above 50 frames a second.
    static void SetTARGET_FRAME_RATE(int rate);
    static void DelayedDestroy(const Ref<Node>& node);
    static void ClearMemory();

    // ---- Local settings

    /// Does nothing once the settings are loaded.
    void LoadLocalSetting();
    /// Returns false when the settings could not be saved, which the player has been told of if the disk is full.
    bool SaveLocalSetting();
    /// What a damaged settings file cost, once a run.
    SettingsDamage TakeSettingsDamage() { return m_LocalFiles.TakeDamage(); }
    Shared<LocalSettings_Option> GetLocalSettingOption();
    void LoadLanguage();
    void SaveLanguage();

    // ---- Languages and strings

    /// The saved choice, else (or with `fromDevice`) the device's language, else `fallback`.
    LanguageType GetLanguageType(bool fromDevice = false, LanguageType fallback = LanguageType::English);
    static Font GetFontByLanguage(std::string_view languageName);
    void LoadStringTable();
    bool HasString(std::string_view id);
    /// A missing id is an error and gives "#" and the id. The text is formatted only when there are arguments.
    std::string GetString(std::string_view id, const FormatArgs& arguments = {});
    template <class... Arguments>
    std::string GetString(std::string_view id, const Arguments&... arguments) {
        return GetString(id, FormatArgs{FormatArg(arguments)...});
    }

    // ---- Applying the server's results

    /// Throws `NullError`, with nothing changed, for a state without a profile.
    void SetPlayerInfo(const CPlayerInfoInfoResultData& state);
    void UpdateItem(const Shared<CItemObject>& result, const OnReward& onReward = {});
    /// Keeps a result that a screen shows later. Any result applied before that applies the held ones first, in the
    /// order they came, so that their older totals never overwrite newer ones.
    void HoldItem(const Shared<CItemObject>& result);
    /// Applies the held results up to this one, or all of them; nothing when a later result has applied it already.
    void TakeHeldItems(const Shared<CItemObject>& last = nullptr);

    // Each of these replaces a whole collection.
    void SetHeroInfo(const RecordList<CHeroData>& heroes);
    void SetItemInfo(const RecordList<CItemData>& items);
    void SetConsumableItemInfo(const RecordList<CConsumableItemData>& consumables);
    void SetEnchantInfo(const RecordList<CEnchantData>& enchants);
    void SetTaticsInfo(const RecordList<CTaticsData>& tactics);
    void SetHeroStoneInfo(const RecordList<CHeroStoneData>& stones);
    void SetHeroInfo_Opponent(const RecordList<CHeroData>& heroes);
    void SetItemInfo_Opponent(const RecordList<CItemData>& items);
    void SetEnchantInfo_Opponent(const RecordList<CEnchantData>& enchants);
    void SetTaticsInfo_Opponent(const RecordList<CTaticsData>& tactics);

    // Each of these merges changes into one.
    void AddHeroList(const RecordList<CHeroData>& heroes);
    void SetHeroExpData(const RecordList<CExpData>& changes);
    void SetHeroStone(const RecordList<CHeroStoneData>& stones, const OnReward& onReward = {});
    void SetConsumableList(const RecordList<CConsumableItemData>& consumables, const OnReward& onReward = {});
    void SetWeaponList(const RecordList<CItemData>& items, const OnReward& onReward = {});
    void SetQuestInfo(const OptionalList<Shared<CQuestData>>& quests);
    /// Also unlocks the platform's level and league achievements.
    void SetQuestInfo(const Shared<CQuestData>& quest);

    // ---- Tables; the lookups are those of CodeTables

    using OnTablesLoaded = std::function<void(TableLoadResult result, const Text& error)>;

    /// Puts the tables of this version to use, downloading them when they are newer than the built-in ones, and calls
    /// back once. With the built-in tables it does so just before it builds them.
    void LoadTextAsset(uint32_t version, OnTablesLoaded onLoaded);
    Shared<HeroCode> GetRandomHeroCode();

    // ---- Power

    /// Writes the values of the creature's skills for the player or the opponent into the skill table.
    void CalcTobbleSkillValue(bool ally);
    void CalcAllCP();
    void MakeBestItemList();

    // ---- Stamina

    /// The countdown to the next point, or "MAX". In the second when a point is due it also adds that point.
    std::string GetStrengthDateTime();
    /// Asks the server for mail, events and totals after `delay` seconds, in place of any check that is waiting.
    void CheckServerDataInfo(float delay);
    /// A check is under way; the stamina clock rests meanwhile.
    bool bCheckingServerData = false;

    // ---- Heroes

    Shared<CHeroData> GetHeroData(int64_t heroSid, bool opponent = false) const;
    /// Code 0 gives all of the player's heroes.
    RecordList<CHeroData> GetHeroDataList(int heroCode = 0) const;
    int GetHeroCount(int heroCode, int minRarity) const;
    bool IsExistHeroDataByCode(int heroCode) const;
    bool IsNewHero(int heroCode) const;
    /// The player has never had this hero before.
    bool IsFirstHero(int heroCode) const;
    void ClearHeroNewState();
    void ResetHeroHPSP();
    /// With a `leaderSid` above 0, the hero that a deck list has marked as its leader comes first.
    RecordList<CHeroData>& SortHero(RecordList<CHeroData>& heroes, eHeroSort order, int64_t leaderSid = 0);
    /// Shows the heroes one after another in the hero popup.
    void ShowHeroRewardList(const RecordList<CHeroData>& heroes, bool first = true);

    Shared<CHeroStoneData> GetHeroStone(int heroCode) const;
    int GetHeroStoneCount(int heroCode) const;
    int GetHeroStoneCount_UR(int heroCode) const;
    Shared<CTaticsData> GetTaticsData(int64_t heroSid, bool opponent = false) const;
    void SetTaticsData(int64_t heroSid, const Shared<CTaticsData>& tactics);

    static int64_t GetLevelUpPrice(int level, const Shared<HeroCode>& hero);
    static int GetGradeUpStoneCount(int grade);
    static int GetRequestCount(const Shared<HeroCode>& hero);
    RecordList<HeroCode> GetMonsterList() const;

    // ---- Decks

    /// Makes an empty deck when there is none of this type.
    Shared<CHeroDeckData> GetHeroDeck(eGameType type, bool opponent = false);
    /// Copies the six slots only.
    void SetHeroDeck(eGameType type, const Shared<CHeroDeckData>& source);
    /// Also rewrites the `hr_leader` mark of each hero in the deck.
    RecordList<CHeroData> GetHeroDeckList(eGameType type, eHeroSort order, bool opponent, bool useLeaderSetting);
    void AddDeckData(int64_t heroSid, RecordList<CHeroData>& heroes, bool opponent, int64_t leaderSid) const;
    void ResetHeroUseCount();
    void CalcHeroUseCount();
    int GetHeroUseCount(int64_t heroSid) const;
    int GetDeckLimit() const;
    static int GetDeckLimitLevel(int slot);

    // ---- Items

    Shared<CItemData> GetItemData(int64_t itemSid) const;
    /// Replaces a stored item; never adds one.
    void SetItemData(const Shared<CItemData>& item);
    /// Makes and keeps an empty record when the item has none.
    Shared<CEnchantData> GetEnchantData(int64_t itemSid, bool opponent = false);
    bool IsEquipItems(int64_t heroSid) const;
    /// Rebuilds the lists of what the heroes and the creature of one side wear.
    void UpdateAllEquipItem(bool opponent);
    int GetPellowItemCount() const;
    /// Writes what the creature wears to the log.
    void GetPellowItem1(bool opponent) const;
    /// Works out the items' power afresh first.
    static RecordList<CItemData>& SortItem(RecordList<CItemData>& items, eItemSort order);
    static int GetItemSlotByItemType(eEquipItemType type);

    Shared<CConsumableItemData> GetConsumableItemData(int itemCode) const;
    Shared<CConsumableItemData> GetConsumableItemDataByItemCode(int itemCode) const;
    Shared<CConsumableItemData> GetConsumableItemDataByItemSID(int64_t itemSid) const;
    int GetConsumableItemCount(int itemCode) const;
    /// Replaces a stored stack; never adds one.
    void SetConsumableItemData(const Shared<CConsumableItemData>& consumable);
    static RecordList<CConsumableItemData>& SortItem(RecordList<CConsumableItemData>& items, eConsumableSort order);

    static eItemCategory GetItemCategory(int itemCode);
    static bool IsGiftConsumable(int itemCode);
    static bool IsEnchantStone(int itemCode);
    static bool IsJewelryStone(int itemCode);
    bool IsEventItem(int itemCode) const;

    // ---- Names and texts

    std::string GetItemName(int itemCode);
    std::string GetItemName(const Shared<CItemData>& item, bool includeLevel);
    std::string GetMoneyDesc(int itemCode);
    /// A `hidden` of 1 adds the question mark of an unknown potential.
    static std::string GetTierName(int tier, int hidden = 0, bool colored = false);
    std::string GetStatName(int statType);
    std::string GetItemOptionName(int optionCode, float value);
    /// `extra` picks the item's first (0), second (1) or third (2) option.
    std::string GetItemSpecialOptionName(const Shared<CItemData>& item, int extra);
    std::string GetIngameItemDesc(eTobbleItemType type);

    // ---- Sprites and templates

    std::string GetItemIcon(int itemCode, int costume = 0, int grade = 0) const;
    static std::string GetItemObjectIcon(int itemCode, int costume, int grade);
    static std::string GetItemObjectIcon(const Shared<CItemData>& item);
    /// For a stat type or a special option code.
    static std::string GetStatIcon(int code);
    static std::string GetEnchantJewel(int jewelCode);
    static std::string GetHeroClassIcon(const Shared<HeroCode>& hero);
    static std::string GetClanMemberGradeSprite(int grade);
    static std::string GetClanGradeSprite(int points);
    static std::string GetCharacterSpriteName(int code, int costume);
    static std::string GetCharacterPrefabPath(eCharacterType type, int code, int costume);

    // ---- The player's progress

    ExpProgressValue GetLevelProgress() const;
    bool IsFullAutoSkin() const;

    /// Both make and keep a record when there is none.
    Shared<CDungeonData> GetDungeonData(int stage);
    Shared<CDungeonAreaData> GetDungeonAreaData(int area);
    void SetDungeonData(int stage, const Shared<CDungeonData>& progress);
    /// Brings `m_nRateSum` up to date in one area or, for 0, in all.
    void MakeDungeonStarSumTable(int area);
    int GetDungeonStarRateSum(int area);

    /// The heroes that may enter a special dungeon.
    RecordList<HeroCode> GetSpecialDungeonList(eGameType type) const;
    /// Level 1 for a dungeon that the player has not played.
    Shared<CSpecialDungeonLevelInfo> GetSpecialDungeonLevelData(int dungeon) const;

    RecordList<CArenaRewardInfo> GetArenaRewardInfo(int gameType) const;
    /// Also schedules or cancels the notification that the chest is open.
    void SetArenaRewardInfo(const Shared<CArenaRewardInfo>& chest);
    Shared<CArenaPointInfo> GetArenaPoint(int gameType) const;
    void SetArenaPoint(int gameType, int point, int league);

    static bool IsPVPMode(eGameType type) { return GameModeRules::IsPVPMode(type); }
    static bool IsLeaderPVPMode(eGameType type) { return GameModeRules::IsLeaderPVPMode(type); }
    static bool IsSpecialDungeonMode(eGameType type) { return GameModeRules::IsSpecialDungeonMode(type); }
    static bool IsSpecialDungeon(eGameType type) { return GameModeRules::IsSpecialDungeon(type); }
    static bool IsBossDungeonType(eGameType type) { return GameModeRules::IsBossDungeonType(type); }

    // ---- The village

    Shared<CVillageInfo> GetVillageInfo(int building) const;
    void SetVillageInfo(const Shared<CVillageInfo>& building);
    void SetVillageInfoList(const OptionalList<Shared<CVillageInfo>>& buildings, bool opponent);
    Shared<CVillageData> GetVillageData();
    /// Works out the tower bonuses of one side, and the player's bag sizes.
    void CheckVillageInfo(bool opponent);
    bool CheckBuildRequire(int building, int level) const;
    /// Whether the player can pay for a building's next level or, at the top, for a tower's next research step.
    bool IsAvailableVillageLevelUp(int building) const;
    /// The same without research.
    bool IsAvailableVillageLevelUp2(int building) const;

    // ---- Mail and events

    /// Takes a new mail box over, with its notices merged in and the newest entry first.
    void SetMailInfo(const Shared<MailInfo>& mailBox);
    void MergeMailAndNotice();
    static RecordList<CMailData>& SortMailData(RecordList<CMailData>& mails);
    Shared<CMailData> GetMailData(int64_t mailSid, int noticeSid) const;
    void DeleteMail(int64_t mailSid, int noticeSid);
    std::string GetMailTitle(const Shared<CMailData>& mail);
    std::string GetMailText(const Shared<CMailData>& mail);
    bool IsReadMail(int64_t mailSid, int noticeSid) const;
    bool IsReadEvent(int64_t eventSid) const;
    /// The running event that has this effect, and its multiplier (1 without one).
    Shared<CEventData> GetEventData(std::string_view effect) const;
    float GetEventRatio(std::string_view effect) const;
    /// Whether the shop's free item can be had for an ad right now.
    bool CheckFreeItem() const;

    // ---- Floating labels

    /// Cancels the labels that are still waiting; call it before each batch.
    void ResetStatAnimation();
    /// Queues a label for a stat that has changed by 1 or more.
    void CreateStatAnimation(std::string_view statId, float change);
    static void ShowAddItemCount(int value, const std::string& icon, Vec2 worldPosition, Node& parent, float rise);

    // ---- Talking to the server. Where a callback also runs after a failure, its reply may be empty.

    template <class Payload>
    using OnReply = std::function<void(const Shared<Reply<Payload>>&)>;

    /// Calls back after a refusal too, but not without a reply.
    void GetConfigInfo(OnReply<CConfigInfoResult_Data> onReply);
    void SendServerCheck();
    /// Relays a notice of the native host, as soon as the player is signed in.
    void SimpleCommandInfo(const Text& mode, const Text& value);

    // These call back on success only.
    void StartDungeon(int stage, int level, eGameType type, int serverSid, const Text& heroList,
                      OnReply<CGameStartInfoResultData> onSuccess, int64_t power);
    /// Without `onFailure`, which takes the error code, a refusal leads back to the lobby.
    void GameResult(int stage, int stars, int level, int extraBonusRate, int dragonCount,
                    OnReply<CGameResultInfoResultData> onSuccess, const Text& mode,
                    std::function<void(const Text&)> onFailure = {});
    void SpecialGameResult(int gameType, int level, int extraBonusRate,
                           OnReply<CSpecialGameResultInfoResultData> onSuccess);

    // These call back whatever the outcome.
    void GiveupSpecialGame(int gameType, OnReply<CSpecialGameResultInfoResultData> onReply);
    void ArenaResult(eGameType arenaType, int league, int64_t targetSid, int targetServer,
                     OnReply<CArenaResultInfoResultData> onReply, const Text& mode);
    void ColosseumResultInfo(OnReply<CColosseumResultInfoResultData> onReply, const Text& mode);
    void ClanWarResultInfo(int64_t targetSid, const Text& enemyList, OnReply<CClanWarResultInfoResultData> onReply);
    void SaveHeroDeckInfo(const Text& heroList, eGameType type, int64_t power, std::function<void(bool saved)> onDone);
    void BuySpecialShopItemInfo(eSpecialShopType shop, int shopItemId, Action onDone);

    // ---- The device's store

    void SetPaymentItemList(const OptionalList<Shared<CPaymentItem>>& items);
    /// Records the store's price of one product; `RefreshExternalPrice` merges it into the table.
    void UpdateSkuDetails(const Text& sku, const Text& price);
    void RefreshExternalPrice();
    /// Asks the server whether the product may be bought, then opens the store.
    void StartCharge(const Text& productCode);
    void ChargeProcess(const Text& productCode);
    /// Whether the monthly package still pays out.
    bool IsPackage1Enable() const;

    // ---- Leaving the game's screens

    /// Opens a page, with the encrypted session if it is one of ours. "SHOP" opens the shop, and "UPDATE" nothing.
    void OpenUrlWithSession(const Text& address);
    void GoUpdatePage() const;
    /// Schedules the notification that the tower's reward is ready.
    void CheckPush_MainTower();
    static void QuitApplication();

    // ---- Timers and counters of the store's own routines

    int64_t m_nPauseTime = 0;
    /// The second in which a stamina point was last added, so that it is added once.
    int64_t m_nAddStrengthTemporary = 0;
    float m_fStatAnimationDelay = kFirstStatAnimationDelay;
    int nShowHeroRewardListIndex = 0;
    Random sysrand;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    struct HTTP_PARAM;
    struct SimpleCommandObject {
        Text m_strSimpleCommandMode = "";
        Text m_strSimpleCommandValue = "";
    };

    static constexpr float kFirstStatAnimationDelay = 0.02f;

    void DownloadBundle(const std::string& url, uint32_t version, OnTablesLoaded onLoaded);
    void OpenBundle(std::string_view bundle, uint32_t version, const OnTablesLoaded& onLoaded);
    void ResetPlayer();
    void ResetOpponent();
    void SetStageProgress(const CPlayerInfoInfoResultData& state);
    void UpdateTotals(const CItemObject& result, const OnReward& onReward);
    void ApplyItem(const CItemObject& result, const OnReward& onReward);
    std::string EncryptedSessionParameter();
    static void SimpleCommandInfoAct(const SimpleCommandObject& command);

    Routine UpdateServerDatas();
    Routine CheckServerDataProcess(float delay);
    Routine SimpleCommandProcess(SimpleCommandObject command);
    Routine ShowDelayedShowHeroRewardList(RecordList<CHeroData> heroes);
    Routine CreateStatAnimationProcess(std::string text);

    std::optional<OrderedMap<std::string, std::string>> m_hStringTable;
    LocalFiles m_LocalFiles;
    /// The last bundle that loaded without fault; it outlives a restart.
    Shared<TextAssetContainer> m_hBundle;
    uint32_t m_nBundleVersion = 0;
    /// Results that a screen shows later, oldest first.
    std::vector<Shared<CItemObject>> m_HeldItems;
};
