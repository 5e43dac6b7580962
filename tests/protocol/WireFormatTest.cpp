/*
 * Pins down what requests look like on the wire: the type in the address, the order of the form
 * fields and the text that the digest is taken over. Expect gives each field of a record its own
 * name as value, so the body and the digest show directly which field stands where. It sends the
 * record, has ExpectOnTheWire compare the result with a shorthand list, then reads the form back
 * and checks the hash as a server would. OwnFieldsOf serves the tests that need records with real
 * or default values.
 */
#include "engine/crypto/Md5.h"
#include "engine/json/Json.h"
#include "protocol/Send.h"
#include "protocol/requests/Requests.h"
#include "tests/protocol/ProtocolTest.h"

namespace {

/// Expands a list of field names written without their "m_". "<" is member and player, ">" the usual `ending`.
std::vector<std::string> FieldNames(const std::string& shorthand, const std::vector<std::string>& ending) {
    // For "< strMode >" with the form's ending this gives m_nMemberSID, m_nPlayerSID, m_strMode,
    // m_nLoginTime, m_strAuth_key and m_strHash. Words after ">" are kept in place, so "> nCP"
    // puts m_nCP behind the ending.
    std::vector<std::string> names;
    std::istringstream words(shorthand);
    for (std::string word; words >> word;) {
        if (word == "<") {
            names.insert(names.end(), {"m_nMemberSID", "m_nPlayerSID"});
        } else if (word == ">") {
            names.insert(names.end(), ending.begin(), ending.end());
        } else {
            names.push_back("m_" + word);
        }
    }
    return names;
}

// Holds the shared checks. They look at the last request the server received, so a send must be
// finished before the next one starts.
class WireFormatTest : public ProtocolTest {
protected:
    /// Sends a record whose every field holds its own name, and reads it back as a server would.
    template <class Request>
    void Expect(Sender<Request> sender, const std::string& tag, const std::string& form, const char* digest = nullptr,
                bool verifiable = true) {
        // Adds the tag to failure messages, as all requests fail on the same few lines.
        SCOPED_TRACE(tag);
        // On sending, the form takes its login time from the session and not from the record, so
        // the session has to hold the field's name too.
        SessionData::Instance().MEMBER_DATA->server_time = "m_nLoginTime";
        Request request;
        // Overwrites the defaults set by the constructor as well. Without that, fields such as the
        // member number would show up with session values.
        for (const auto& [name, value] : Json::TextMembers(request)) *value = name;
        (Server::GetInstance().*sender)(request, nullptr);
        FinishHttpRequests();
        // Without a digest list the form's list is used for both. The same ">" still expands
        // differently, because ExpectOnTheWire passes another ending for each.
        ExpectOnTheWire(tag, form, digest ? digest : form);

        const PostData received = LastForm();
        // Rebuilds the record by asking for each field by name, so fields that the form doesn't
        // carry are looked up in vain.
        Request read = Request::FromForm([&](std::string_view name) { return Lookup(received, std::string(name)); });
        EXPECT_TRUE(read.HasValidHash());
        read.m_nMemberSID = "somebody else";
        // Changing the member must break the hash. Where verifiable is false, the digest covers a
        // field that is not in the form, so it can't be recomputed, and HasValidHash is expected
        // to stay true even for the changed record.
        EXPECT_NE(read.HasValidHash(), verifiable);
    }

    void ExpectOnTheWire(const std::string& tag, const std::string& form, const std::string& digest) {
        // The digest text is the tag in capitals followed by the bare values without separators.
        // For respin it starts "RESPINm_nMemberSIDm_nPlayerSID".
        std::string digested = tag;
        for (char& letter : digested) letter = static_cast<char>(std::toupper(letter));
        // In the digest the auth key comes before the login time, the reverse of their usual order
        // in the form.
        for (const std::string& name : FieldNames(digest, {"m_strAuth_key", "m_nLoginTime"})) digested += name;

        std::string expected;
        for (const std::string& name : FieldNames(form, {"m_nLoginTime", "m_strAuth_key", "m_strHash"})) {
            // Names consist of letters and underscores, so they pass through form encoding
            // unchanged. The closing & is there because the common fields follow.
            expected += name + "=" + (name == "m_strHash" ? Md5Hex(digested) : name) + "&";
        }
        EXPECT_EQ(m_Server.Requests().back().m_strTarget, "//protocol/?type=" + tag);
        EXPECT_EQ(OwnFields(), expected);
    }

    /// The last form up to the common fields.
    std::string OwnFields() const {
        const std::string body = m_Server.Requests().back().m_strBody;
        // m_strlc_ is the first of the common fields. If it were absent, find would return npos
        // and the whole body would be compared.
        return body.substr(0, body.find("m_strlc_"));
    }

    // By value: a few senders fill in the request they are given.
    template <class Request>
    std::string OwnFieldsOf(Sender<Request> sender, Request request) {  // NOLINT(performance-unnecessary-value-param)
        (Server::GetInstance().*sender)(request, nullptr);
        // The request must have arrived before OwnFields looks at the last one.
        FinishHttpRequests();
        return OwnFields();
    }
};

TEST_F(WireFormatTest, AccountRequestsHaveOrdersOfTheirOwn) {
    // The salt, public key and timestamp are sent but not digested, and the device token follows
    // the hash. strExtra is the opposite case, digested but not sent, hence the false at the end.
    Expect(&Server::Login, "login",
           "strMemberID strNick strProfileURL nGroupID strPassword nLoginType strAccessToken strLinkID strSalt "
           "strPublicKey strTimestamp > strDeviceToken",
           "strMemberID strNick strProfileURL nGroupID strPassword nLoginType strAccessToken strExtra strLinkID",
           false);
    // The digest list has no ">", so neither the auth key nor the login time goes into this hash.
    Expect(&Server::Register, "register", "< strPassword strMemberName strExternalID strProfileImg strDeviceName >",
           "< strPassword strMemberName strExternalID strProfileImg strDeviceName");
    // Must directly follow register, whose form is still the last one received.
    EXPECT_EQ(LastForm()["m_strlc_"], "");
    // Has a list without "<", because it sends a server number where other requests send the
    // player.
    Expect(&Server::PlayerInfo, "playerinfo", "nMemberSID nServerSID strExtra >");
    // Spelled out in full because the auth key precedes the login time here. The digest includes
    // the player, which the form leaves out, so this hash can't be recomputed from the form
    // either.
    Expect(&Server::ErrorReporting, "errorreporting", "nMemberSID strAuth_key nLoginTime strErrorData strHash",
           "< strErrorData >", false);
    // A new record has no player number, unlike those of requests listed with "<".
    EXPECT_TRUE(CPlayerInfoInfo().m_nPlayerSID.IsNull());
    // The device model is the default of the field that enters the login digest without being
    // sent.
    EXPECT_EQ(CLoginInfo().m_strExtra, Device::Model());
}

TEST_F(WireFormatTest, ConfigAndCodeCarryNoIdentity) {
    // The form consists of its own fields and a NO_RETRY mark, with no member, login time, key or
    // hash.
    EXPECT_EQ(OwnFieldsOf(&Server::Config, CConfigInfo()), "m_strConfig=&m_strVersion=&NO_RETRY=YES&");
    EXPECT_EQ(OwnFieldsOf(&Server::Code, CCodeInfo()), "m_strCode=&");
    // Code requests go to an address of their own, not to the /protocol/ path used by the others
    // here.
    EXPECT_EQ(m_Server.Requests().back().m_strTarget, "//tobble/protocol.dev/?type=code");

    CConfigInfo config;
    // The default record is hashed over the word CODE, not CONFIG. The hash stays in the record,
    // since the form above has no m_strHash.
    config.MakeHash();
    EXPECT_EQ(config.m_strHash, Md5Hex("CODE"));
}

TEST_F(WireFormatTest, TheFormHasTheLatestLoginTimeAndTheDigestTheRecords) {
    // Both records are built before the session time changes, so they hold the earlier 1700. Built
    // afterwards, they would show no difference between form and digest.
    const CRespinInfo respin;
    const CErrorReportingInfo report;
    SessionData::Instance().MEMBER_DATA->server_time = "1800";

    // The form says 1800 while the digest is made of RESPIN, 11, 22, the empty mode, the key and
    // 1700. Whoever checks the hash therefore can't simply take the login time from the form.
    EXPECT_EQ(OwnFieldsOf(&Server::Respin, respin),
              "m_nMemberSID=11&m_nPlayerSID=22&m_strMode=&m_nLoginTime=1800&m_strAuth_key=secret-key&m_strHash=" +
                  Md5Hex("RESPIN1122secret-key1700") + "&");
    OwnFieldsOf(&Server::ErrorReporting, report);
    // Error reports are the exception: their form keeps the login time of the record.
    EXPECT_EQ(LastForm()["m_nLoginTime"], "1700");
}

// Where only one order is given, form and digest share it.
TEST_F(WireFormatTest, EveryOtherRequestKeepsItsFormOrderAndDigest) {
    // The arguments are the sender, its tag, the form order and, where it differs, the digest
    // order. A new request needs a line here, with the orders exactly as sent, because a swap of
    // two fields changes the hash.
    Expect(&Server::SetPlayerInfo, "setplayerinfo", "< strMode strValue >");
    // The form has the mode first, the digest the nickname.
    Expect(&Server::ChangeNickName, "changenickname", "< strMode strNickName >", "< strNickName strMode >");
    Expect(&Server::CheckCode, "checkcode", "< strCode strMode >");
    Expect(&Server::SimpleCommand, "simplecommand", "< strMode strValue >");
    Expect(&Server::CheckServerData, "checkserverdata", "< strMode nExtra >");
    // nCP comes after the ending in both: behind the hash in the form and behind the login time in
    // the digest.
    Expect(&Server::GameStart, "gamestart", "< nGameType nTargetID nTargetPlace strHeroList nLevel strMode > nCP");
    Expect(&Server::GameResult, "gameresult",
           "< nGameType nTargetID nTargetPlace nTargetValue nResult nBonusRate nToken strMode >");
    // nCP stands before the ending in the form but closes the digest. StartArena and
    // StartSpecialDungeon do the same.
    Expect(&Server::HeroDeck, "herodeck", "< nDeckType strHeroList strMode nCP >",
           "< nDeckType strHeroList strMode > nCP");
    Expect(&Server::DeckLeader, "deckleader", "< nGameType nHeroSID >", "< nHeroSID nGameType >");
    Expect(&Server::Respin, "respin", "< strMode >");
    // Differs in three places: the two target fields swap, the hero list moves ahead of the mode,
    // and nCP goes to the end.
    Expect(&Server::StartArena, "startarena", "< nTargetServer nTargetSID nArenaType nLeague strMode strHeroList nCP >",
           "< nTargetSID nTargetServer nArenaType nLeague strHeroList strMode > nCP");
    Expect(&Server::ArenaResult, "arenaresult", "< nArenaType nLeague nTargetSID nTargetServer strMode >");
    Expect(&Server::ReceiveArenaBonus, "receivearenabonus", "< nGameType nSlot strMode >");
    Expect(&Server::OpenArenaBox, "openarenabox", "< nGameType nSlot strMode >");
    // Here nCP stays ahead of the ending in the digest and merely moves behind the hero list.
    Expect(&Server::StartColosseum, "startcolosseum", "< nTargetSID nCP strHeroList strMode >",
           "< nTargetSID strHeroList nCP strMode >");
    Expect(&Server::ColosseumResult, "colosseumresult", "< nTargetSID nTargetServer strMode >");
    Expect(&Server::ColosseumData, "colosseumdata", "< strMode strAct >", "< strAct strMode >");
    Expect(&Server::StartSpecialDungeon, "startspecialdungeon", "< nDungeonType strHeroList strMode nCP >",
           "< nDungeonType strHeroList strMode > nCP");
    Expect(&Server::SpecialGameResult, "specialgameresult", "< nDungeonType nDungeonLevel nResult nBonusRate nToken >");
    // strType is sent but is not part of the digest, so a change to it leaves the hash valid.
    Expect(&Server::StartBossWar, "startbosswar", "< strHeroList strMode nCP strType >", "< strHeroList strMode nCP >");
    Expect(&Server::BossWarResult, "bosswarresult", "< nProgress nDamage strHeroStatus strMode >");
    Expect(&Server::BossWarReward, "bosswarreward", "< strMode >");
    Expect(&Server::BossWarInfo, "bosswarinfo", "< strMode >");
    Expect(&Server::SummonHero, "summonhero", "< nType nAutoDestruct strMode >");
    // The tag goes into both the address and the digest, so its spelling is part of the protocol
    // and has to stay as it is.
    Expect(&Server::DiassembleHero, "diassemblehero", "< strHeroList strMode >");
    Expect(&Server::LevelUpHero, "leveluphero", "< nHeroSID strType >");
    Expect(&Server::GradeUpHero, "gradeuphero", "< nHeroSID strType >");
    Expect(&Server::ChangeCostume, "changecostume", "< nHeroSID nCostume nKeepOption strMode >");
    Expect(&Server::AbsorbHero, "absorbhero", "< nHeroSID nTargetSID strMode >");
    Expect(&Server::EvolutionSoul, "evolutionsoul", "< nHeroSID strMode >");
    Expect(&Server::SecondHero, "secondhero", "< nHeroSID nSecondHeroSID strMode >");
    Expect(&Server::URPotenUp, "urpotenup", "< nHeroSID strMode >");
    // The digest puts the mode first, ahead of the hero and the slot.
    Expect(&Server::Tatics, "tatics", "< nHeroSID nSlotNumber strMode >", "< strMode nHeroSID nSlotNumber >");
    Expect(&Server::LevelupTobbleSkill, "leveluptobbleskill", "< nSkillCode strMode >");
    Expect(&Server::RecvHeroBookReward, "recvherobookreward", "< nHeroCode nHeroCostume strMode >");
    Expect(&Server::ReservePurchaseHero, "reservepurchasehero", "< nHeroCode strMode >");
    Expect(&Server::EquipItem, "equipitem", "< nItemSID nHeroSID nType >");
    Expect(&Server::EquipItemList, "equipitemlist", "< strItemList strHeroList strMode >");
    Expect(&Server::EnchantItem, "enchantitem", "< nItemSID nStoneCode nAdvenced strMode >");
    Expect(&Server::EnchantJewelItem, "enchantjewelitem", "< nItemSID nSlotID nStoneCode strMode >");
    Expect(&Server::BreakLimitItem, "breaklimititem", "< nItemSID strMode >");
    Expect(&Server::EvolutionItem, "evolutionitem", "< nItemSID strMode >");
    Expect(&Server::DiassembleItem, "diassembleitem", "< strItemList strMode >");
    Expect(&Server::SellItems, "sellitems", "< strItemList strMode >");
    Expect(&Server::Inquiry, "inquiry", "< nTargetSID nType >");
    Expect(&Server::LockState, "lockstate", "< strTargetList nType >");
    Expect(&Server::ComposeItem, "composeitem", "< nItemSID strMode >");
    Expect(&Server::ExchangeConsumable, "exchangeconsumable", "< nItemSID strMode >");
    Expect(&Server::InsigniaEnahcnat, "insigniaenahcnat", "< nItemSID strMode >");
    Expect(&Server::BelongItem, "belongitem", "< strMode nItemSID >", "< nItemSID strMode >");
    Expect(&Server::CraftShop, "craftshop", "< nWorkTable nSlotID strType strMode >");
    Expect(&Server::BuyItem, "buyitem", "< nItemSetCode strMode >");
    Expect(&Server::BuyTodayShopItem, "buytodayshopitem", "< nItemID nRandSeed strMode >");
    Expect(&Server::BuySpecialShopItem, "buyspecialshopitem", "< nItemID strMode >");
    Expect(&Server::BuyDustShopItem, "buydustshopitem", "< nSlot strMode >");
    Expect(&Server::BuyBookShop, "buybookshop", "< nSlot strMode >");
    Expect(&Server::BuyShopOffer, "buyshopoffer", "< strMode nOfferSID >");
    Expect(&Server::RecvFreeItem, "recvfreeitem", "< strMode >");
    Expect(&Server::RecvPackageReward, "recvpackagereward", "< strPackage strMode >");
    // All purchase fields, receipt and signature included, are covered by the digest.
    Expect(&Server::Charge, "charge", "< strItemID strReceipt strSignature strTxID strAppID strPayload nPayType >");
    Expect(&Server::LoadPaymentItemTable, "loadpaymentitemtable", "< strMode >");
    Expect(&Server::BuildingWork, "buildingwork", "< nBuildingCode strMode strExtra >");
    Expect(&Server::BuyBuildingMaterials, "buybuildingmaterials", "< nItemCode nItemCount strMode >");
    Expect(&Server::ReceiveTowerReward, "receivetowerreward", "< nTarget nType strMode >");
    Expect(&Server::CompleteQuest, "completequest", "< nQuestCode nQuestType strMode >");
    Expect(&Server::RecvQuestCube, "recvquestcube", "< strMode >");
    Expect(&Server::CompleteAchieve, "completeachieve", "< nQuestCode strMode >");
    Expect(&Server::ReceiveTutorialReward, "receivetutorialreward", "< nRewardCode strMode >");
    // The two numbers trade places between form and digest. As both are plain numbers, a mix-up
    // would show up in the hash alone.
    Expect(&Server::RecvMail, "recvmail", "< nNoticeSID nMailSID strMode >", "< nMailSID nNoticeSID strMode >");
    Expect(&Server::Attend, "attend", "< strMode >");
    Expect(&Server::ReceiveStageBonus, "receivestagebonus", "< nDungeonArea nSlot strMode >");
    Expect(&Server::ClanInfo, "claninfo", "< strMode strAct nClanSID nTargetSID >");
    // nIcon is sent but left out of the digest, while the other settings are covered.
    Expect(&Server::ClanSetting, "clansetting", "< nClanSID strMode strName strDesc nLevelLimit nMaxMember nIcon >",
           "< nClanSID strMode strName strDesc nLevelLimit nMaxMember >");
    Expect(&Server::ClanMember, "clanmember", "< nTargetSID nClanSID strMode strAct >");
    Expect(&Server::SendChatMessage, "sendchatmessage", "< strMode strMessage strExtra nClanSID nItemCode >");
    Expect(&Server::StartClanWar, "startclanwar", "< nTargetSID strHeroList nCP strMode >");
    Expect(&Server::ClanWarResult, "clanwarresult", "< nTargetSID strEnemyList strMode >");
    Expect(&Server::RobotGame, "robotgame", "< nValue strMode >");
    Expect(&Server::ArrowGame, "arrowgame", "< nPoint nRank strMode >");
}

}  // namespace
