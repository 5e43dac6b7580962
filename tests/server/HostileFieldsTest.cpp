/*
 * Plays ordered visits of game requests against a test server and spoils one form field at a time.
 * Ask turns a request type into a step, Visits groups the steps, and the fixture plays a visit's
 * steps in turn on one account. For each step, placeholders are looked up first, then filled
 * fields are spoiled, then the good form is sent, then the empty fields are spoiled. Every reply
 * goes through Post, which compares a snapshot of the account with the one taken after the request
 * before. Later steps may take ids from the last successful reply, so the order of steps matters.
 */
#include "data/Settings.h"
#include "engine/crypto/AES256Cipher.h"

#include "protocol/requests/Requests.h"
#include "server/http/Form.h"
#include "tests/support/server/ServerTest.h"

using namespace server;

namespace {

// Parentheses matter: this is 20,000 sevens, where braces would make a list of characters. It
// stands above kBadValues because that array copies it during start-up, in order of definition.
const std::string kHuge(20'000, '7');
// Nothing, a negative, the largest 32-bit and 64-bit signed numbers, a number far too long for
// either, and text with a byte that UTF-8 never uses.
const std::string kBadValues[] = {"", "-1", "2147483647", "9223372036854775807", kHuge, "x\xff"};

/// A request with the values that a client would send. A value that starts with "$" is looked up in the account.
struct Step {
    // Only a view, so it relies on the request type's own tag living as long as the step.
    std::string_view m_strType;
    std::string m_strGoodForm;
    std::vector<std::string> m_FieldNames;
    // Hides the request type behind one signature, so that steps for different requests fit in one
    // vector.
    std::string (TestClient::*m_Encode)(const TestClient::Fields&);
};

// Takes the field names from a blank request, so a field added to a request type is spoiled
// without any change here.
template <class Request>
Step Ask(std::string goodForm = "") {
    Step step{Request::kType.m_strTag, std::move(goodForm), {}, &TestClient::Encode<Request>};
    Protocol session;
    Request request = Request::Blank();
    for (const auto& [name, value] : Json::TextMembers(request)) {
        // Members that the Protocol itself has are left out: they are not the request's own, and
        // no step spoils them.
        if (!Json::FindText(session, name)) step.m_FieldNames.emplace_back(name);
    }
    return step;
}

/// Steps in an order in which each prepares the next, so that a bad value gets past the first check.
struct Visit {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores only.
    const char* m_strName;
    std::vector<Step> m_Steps;
};

// GoogleTest finds this by its name and signature. Without it, PrintToStringParamName would have
// no usable name for a visit.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.m_strName;
}

// A request may come several times with other modes, as each mode is a step of its own. Keep a
// step that uses $run or $rival behind the one whose reply supplies the id: CBossWarResultInfo,
// for example, needs the bw_id from an earlier success.
std::vector<Visit> Visits() {
    return {
        {"Account",
         {Ask<CConfigInfo>(), Ask<CCodeInfo>(), Ask<CErrorReportingInfo>(), Ask<CSimpleCommandInfo>(),
          Ask<CRegisterInfo>("m_strExternalID=rowan&m_strPassword=pw"),
          Ask<CLoginInfo>("m_strMemberID=rowan&m_strPassword=pw&m_nLoginType=5"),
          Ask<CPlayerInfoInfo>("m_nServerSID=1"), Ask<CCheckServerDataInfo>(), Ask<CCheckCodeInfo>(),
          Ask<CSetPlayerInfoInfo>("m_strMode=COSTUME&m_strValue=0"), Ask<CChangeNickNameInfo>("m_strNickName=Rowan")}},
        {"Story",
         {Ask<CHeroDeckInfo>("m_nDeckType=1&m_nCP=9&m_strHeroList=$team"),
          Ask<CDeckLeaderInfo>("m_nGameType=1&m_nHeroSID=$hero"),
          Ask<CGameStartInfo>("m_nGameType=1&m_nTargetID=1&m_nTargetPlace=1&m_nLevel=1&m_nCP=9&m_strHeroList=$team"),
          Ask<CRespinInfo>("m_strMode=CASH"),
          Ask<CGameResultInfo>("m_nTargetID=1&m_nTargetPlace=0&m_nTargetValue=1&m_nResult=3&m_nBonusRate=0&"
                               "m_nToken=$token"),
          Ask<CReceiveStageBonusInfo>("m_nDungeonArea=1&m_nSlot=1"),
          Ask<CStartSpecialDungeonInfo>("m_nDungeonType=$dungeon&m_nCP=9&m_strHeroList=$team"),
          Ask<CSpecialGameResultInfo>("m_nDungeonType=$dungeonMode&m_nDungeonLevel=0&m_nResult=100")}},
        {"Arena",
         {Ask<CStartArenaInfo>("m_nArenaType=2&m_nCP=9&m_strHeroList=$team"),
          Ask<CArenaResultInfo>("m_nArenaType=2&m_nTargetSID=$rival&m_nTargetServer=1&m_strMode=FULL"),
          Ask<COpenArenaBoxInfo>("m_nGameType=2&m_nSlot=1"),
          Ask<CReceiveArenaBonusInfo>("m_nGameType=2&m_nSlot=1&m_strMode=CASH"),
          Ask<CColosseumDataInfo>("m_strMode=4&m_strAct=REWARD"),
          Ask<CColosseumDataInfo>("m_strMode=4&m_strAct=REFRESH"),
          Ask<CStartColosseumInfo>("m_nTargetSID=$rival&m_nCP=9&m_strHeroList=$team&m_strMode=4"),
          Ask<CColosseumResultInfo>("m_nTargetServer=4&m_strMode=VICTORY")}},
        {"BossWarAndMiniGames",
         {Ask<CBossWarInfoInfo>(), Ask<CStartBossWarInfo>("m_strHeroList=$team&m_strMode=20000&m_nCP=9"),
          Ask<CBossWarResultInfo>("m_nProgress=0&m_nDamage=5&m_strHeroStatus=$status&m_strMode=$run"),
          Ask<CBossWarRewardInfo>(), Ask<CRobotGameInfo>("m_nValue=150&m_strMode=SAVE"),
          Ask<CRobotGameInfo>("m_nValue=150&m_strMode=SPENT"),
          Ask<CArrowGameInfo>("m_nPoint=3&m_nRank=0&m_strMode=12,5,20,")}},
        {"Heroes",
         {Ask<CSummonHeroInfo>("m_nType=1"), Ask<CLevelUpHeroInfo>("m_nHeroSID=$hero"),
          Ask<CGradeUpHeroInfo>("m_nHeroSID=$hero"),
          Ask<CChangeCostumeInfo>("m_nHeroSID=$hero&m_nCostume=1&m_nKeepOption=0&m_strMode=CASH"),
          Ask<CChangeCostumeInfo>("m_nHeroSID=$hero&m_nCostume=1&m_nKeepOption=1&m_strMode=LOCK"),
          Ask<CAbsorbHeroInfo>("m_nHeroSID=$hero&m_nTargetSID=$spare"), Ask<CEvolutionSoulInfo>("m_nHeroSID=$hero"),
          Ask<CSecondHeroInfo>("m_nHeroSID=$hero&m_nSecondHeroSID=$spare&m_strMode=SET"),
          Ask<CURPotenUpInfo>("m_nHeroSID=$hero"), Ask<CDiassembleHeroInfo>("m_strHeroList=$spare")}},
        {"Training",
         {Ask<CTaticsInfo>("m_nHeroSID=$hero&m_nSlotNumber=0&m_strMode=CASH_ADD"),
          Ask<CTaticsInfo>("m_nHeroSID=$hero&m_nSlotNumber=1&m_strMode=DELETE"),
          Ask<CLevelupTobbleSkillInfo>("m_nSkillCode=1"),
          Ask<CRecvHeroBookRewardInfo>("m_nHeroCode=1000&m_nHeroCostume=0"),
          Ask<CReservePurchaseHeroInfo>("m_nHeroCode=1000"), Ask<CInquiryInfo>("m_nTargetSID=$hero&m_nType=10"),
          Ask<CLockStateInfo>("m_strTargetList=$hero&m_nType=11")}},
        {"Equipment",
         {Ask<CEquipItemInfo>("m_nItemSID=$item&m_nHeroSID=$wearer&m_nType=3"),
          Ask<CEquipItemListInfo>("m_strItemList=$item&m_strHeroList=$wearer"),
          Ask<CEnchantItemInfo>("m_nItemSID=$item&m_nStoneCode=11001&m_nAdvenced=0"),
          Ask<CEnchantItemInfo>("m_nItemSID=$item&m_nStoneCode=0&m_nAdvenced=4"),
          Ask<CEnchantJewelItemInfo>("m_nItemSID=$item&m_nSlotID=1&m_nStoneCode=11401&m_strMode=CASH"),
          Ask<CBreakLimitItemInfo>("m_nItemSID=$item&m_strMode=LEVELUP"),
          Ask<CEvolutionItemInfo>("m_nItemSID=$item&m_strMode=CASH"),
          Ask<CInsigniaEnahcnatInfo>("m_nItemSID=$item&m_strMode=LEVELUP"),
          Ask<CBelongItemInfo>("m_nItemSID=$item&m_strMode=SET")}},
        {"Supplies",
         {Ask<CDiassembleItemInfo>("m_strItemList=$spareItem"),
          Ask<CComposeItemInfo>("m_nItemSID=$stones&m_strMode=HALF"), Ask<CSellItemsInfo>("m_strItemList=$stones"),
          Ask<CExchangeConsumableInfo>("m_nItemSID=$chest"),
          Ask<CCraftShopInfoProtocol>("m_nWorkTable=1&m_nSlotID=1&m_strMode=USE"),
          Ask<CCraftShopInfoProtocol>("m_nWorkTable=10201&m_nSlotID=0&m_strMode=MAKE"),
          Ask<CCraftShopInfoProtocol>("m_nWorkTable=10201&m_nSlotID=1&m_strMode=BUY")}},
        {"Shops",
         {Ask<CBuyItemInfo>("m_nItemSetCode=1"),
          Ask<CBuyTodayShopItemInfo>("m_nItemID=1&m_nRandSeed=$roll&m_strMode=BUY"),
          Ask<CBuySpecialShopItemInfo>("m_nItemID=1&m_strMode=Boss"), Ask<CBuyDustShopItemInfo>("m_nSlot=1"),
          Ask<CBuyBookShopInfo>("m_nSlot=1"), Ask<CBuyShopOfferInfo>(), Ask<CRecvFreeItemInfo>("m_strMode=SHOW_AD"),
          Ask<CChargeInfo>("m_strItemID=2000&m_strReceipt=PRECHECK"),
          Ask<CRecvPackageRewardInfo>("m_strPackage=PACKAGE1"), Ask<CLoadPaymentItemTableInfo>()}},
        {"VillageAndRewards",
         {Ask<CBuildingWorkInfo>("m_nBuildingCode=1&m_strMode=LEVELUP"),
          Ask<CBuyBuildingMaterialsInfo>("m_nItemCode=10101&m_nItemCount=1"),
          Ask<CReceiveTowerRewardInfo>("m_nTarget=1&m_nType=1&m_strMode=CARROT_FARM_SEED"),
          Ask<CCompleteQuestInfo>("m_nQuestCode=1000"), Ask<CRecvQuestCubeInfo>(),
          Ask<CCompleteAchieveInfo>("m_nQuestCode=1"), Ask<CReceiveTutorialRewardInfo>("m_nRewardCode=1"),
          Ask<CRecvMailInfo>("m_nNoticeSID=0&m_nMailSID=1&m_strMode=RECV"), Ask<CAttendInfo>("m_strMode=RECV")}},
        {"Clans",
         {Ask<CClanInfoInfo>("m_strMode=LIST"),
          Ask<CClanSettingInfo>("m_strMode=CREATE&m_strName=Rowans&m_nLevelLimit=1&m_nMaxMember=10&m_nIcon=1004"),
          Ask<CClanInfoInfo>("m_strMode=CHAT_LIST&m_nClanSID=$clan&m_nTargetSID=0"),
          Ask<CClanMemberInfo>("m_strMode=NOMINATE&m_strAct=UP&m_nClanSID=$clan&m_nTargetSID=1"),
          Ask<CSendChatMessageInfo>("m_strMode=SEND_MSG&m_strMessage=Hello&m_strExtra=0&m_nClanSID=$clan"),
          Ask<CSendChatMessageInfo>("m_strMode=REQ_ITEM&m_nItemCode=1&m_strExtra=0&m_nClanSID=$clan"),
          Ask<CStartClanWarInfo>("m_nTargetSID=1&m_strHeroList=$team&m_nCP=9&m_strMode=FRIEND"),
          Ask<CClanWarResultInfo>("m_nTargetSID=1&m_strMode=FRIEND")}},
    };
}

/// What any reply has to say, whatever its payload.
struct Verdict {
    JSON_FIELDS(Text, RESULT);
    JSON_FIELDS(Shared<ReplyError>, DATA);
};

class HostileFieldsTest : public ServerTest, public testing::WithParamInterface<Visit> {
protected:
    HostileFieldsTest() : ServerTest("veteran") {}

    /// Fields that mean something are spoiled before the good form has changed the account, the reserved ones after.
    void Play(const Step& step) {
        // Looked up once, so the spoiled forms and the good one share the same ids and token, even
        // after a spoiled request has succeeded.
        const TestClient::Fields good = GoodFields(step);
        SpoilEach(step, good, true);
        // The good form gets the same checks as a spoiled one, and Post takes either outcome. A
        // step with three fields sends 3 * 6 spoiled forms and this one, 19 in all.
        Post(step, good);
        SpoilEach(step, good, false);
    }

private:
    void SpoilEach(const Step& step, const TestClient::Fields& good, bool filled) {
        for (size_t index = 0; index < good.size(); ++index) {
            // With filled set, empty fields are skipped; without it, filled ones are. A
            // placeholder that came out empty therefore moves its field to the second pass.
            if (good[index].m_strValue.empty() == filled) continue;
            for (const std::string& bad : kBadValues) {
                // PrintToString quotes the value and escapes unprintable bytes, and the precision
                // of 20 keeps the huge value from flooding the trace.
                SCOPED_TRACE(fmt::format("{} with {}={:.20}", step.m_strType, good[index].m_strName,
                                         testing::PrintToString(bad)));
                // A fresh copy each time, so that exactly one field differs from the good form.
                TestClient::Fields fields = good;
                fields[index].m_strValue = bad;
                Post(step, fields);
            }
        }
    }

    void Post(const Step& step, const TestClient::Fields& fields) {
        const std::string form = (m_Client.*step.m_Encode)(fields);
        const std::string reply = TestClient::Verified(m_Client.Post(step.m_strType, form));
        const Shared<Verdict> verdict = Json::Read<Verdict>(reply);
        // The old snapshot moves to before and the new one takes its place, on success and refusal
        // alike. Each request is thus compared with the state its predecessor left, at the cost of
        // one snapshot per request.
        const std::string before = std::exchange(m_strState, Snapshot());
        if (verdict->RESULT == "SUCCESS") return ExpectSoundSuccess(reply);

        EXPECT_EQ(verdict->RESULT, "FAIL");
        // A description that merely repeats the code counts as missing.
        EXPECT_NE(verdict->DATA->ERROR_DESC, verdict->DATA->ERROR_CODE) << "the refusal has no text";
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both whole snapshots on a
        // failure.
        EXPECT_TRUE(m_strState == before) << "a refusal changed the account";
    }

    void ExpectSoundSuccess(const std::string& reply) {
        // Looking for the first 1,000 digits also finds a value that was cut short before it was
        // stored, say to 5,000 digits, and one that the reply merely echoes.
        EXPECT_EQ((reply + m_strState).find(kHuge.substr(0, 1000)), std::string::npos) << "a huge value was kept";
        for (const char* balance : {"pl_coin", "pl_cash", "pl_stone", "pl_dust", "pl_strength", "im_cnt"}) {
            // Balances are quoted text, so a coin balance of -5 shows up as "pl_coin":"-5". The
            // search covers the whole snapshot, and so each im_cnt in it.
            EXPECT_EQ(m_strState.find(fmt::format(R"("{}":"-)", balance)), std::string::npos)
                << balance << " is negative";
        }
        // Refusals leave this alone, so the ids from a success outlast the refused requests that
        // follow it.
        m_strLastSuccess = reply;
    }

    /// The last value under that key.
    static std::string ValueIn(const std::string& json, const std::string& key) {
        // Matches only values written as quoted text, and the value ends at the next quote. A key
        // that is absent gives an empty string.
        const std::string opening = fmt::format(R"("{}":")", key);
        const size_t found = json.rfind(opening);
        if (found == std::string::npos) return "";
        const size_t start = found + opening.size();
        return json.substr(start, json.find('"', start) - start);
    }

    TestClient::Fields GoodFields(const Step& step) {
        const Form good(step.m_strGoodForm);
        const std::map<std::string, Text> known = KnownValues();
        TestClient::Fields fields;
        // Fields follow the request's own names, so a name in the good form that the request lacks
        // is silently dropped.
        for (const std::string& name : step.m_FieldNames) {
            const Text value = good.Get(name);
            // A misspelt placeholder makes at() throw, which fails the test instead of sending the
            // "$" text.
            fields.emplace_back(name.c_str(), value.Str().starts_with('$') ? known.at(value) : value);
        }
        return fields;
    }

    // Reads the account anew for each step, because earlier steps may have used up a hero, an item
    // or the token. The hero and item lists must not be empty, and $hero and $spare differ only
    // while there are at least two heroes.
    std::map<std::string, Text> KnownValues() {
        const CPlayerInfoInfoResultData state = State();
        // The sid of the held stack with that code, or an empty value if the account has none.
        const auto stack = [&](int code) {
            const auto held =
                FindBy<CConsumableItemData>(state.ITEM_CONSUMABLE_INFO, &CConsumableItemData::im_code, code);
            return held ? held->im_sid : Text();
        };
        const Text& dungeon = state.SPECIAL_DUNGEON_INFO->sd_type1;
        const std::string status = R"({"HERO_INFO":[],"boss_hp":"50"})";
        return {{"$team", HeroList(6)},
                {"$hero", state.HERO_INFO.front()->hr_sid},
                {"$spare", state.HERO_INFO.back()->hr_sid},
                {"$item", state.ITEM_OBJECT_INFO.front()->im_sid},
                {"$wearer", state.ITEM_OBJECT_INFO.front()->hr_sid},
                {"$spareItem", state.ITEM_OBJECT_INFO.back()->im_sid},
                {"$stones", stack(11001)},
                {"$chest", stack(10951)},
                {"$token", state.PLAYER_INFO->pl_update_token},
                {"$clan", state.PLAYER_INFO->pl_clan},
                {"$roll", state.PLAYER_SETTING_INFO->ps_shop_rand},
                {"$dungeon", dungeon},
                {"$dungeonMode", ToText(10000 + AsInt(dungeon))},
                {"$status", AES256Cipher::AES_encrypt(status, Settings::Load().m_strAesKey)},
                {"$run", ValueIn(m_strLastSuccess, "bw_id")},
                {"$rival", ValueIn(m_strLastSuccess, "mb_sid")}};
    }

    // Taken while the fixture is built, after its ServerTest base, so that the first request
    // already has a state to be compared with.
    std::string m_strState = Snapshot();
    std::string m_strLastSuccess;
};

// Each visit runs on a fixture of its own, so changes to the account carry over between steps but
// not through the fixture's members to another visit.
TEST_P(HostileFieldsTest, AnyValueInAnyFieldGetsASignedRefusalOrASoundSuccess) {
    for (const Step& step : GetParam().m_Steps) Play(step);
}

INSTANTIATE_TEST_SUITE_P(EveryRequest, HostileFieldsTest, testing::ValuesIn(Visits()),
                         testing::PrintToStringParamName());

}  // namespace
