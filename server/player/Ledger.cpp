/*
 * Moves goods in and out of a player's records and keeps one running result for the request. Gains
 * and costs of currencies and consumables become a signed amount that ends in the profile or in a
 * stack, while equipment, heroes and hero stones take paths of their own. Amounts add up from call
 * to call, but the totals of currencies and stones are read from the records only when the result
 * is taken. One change can set off another: spent cash yields dust, and experience can bring
 * levels and stamina, all noted in the same result.
 */
#include "server/player/Ledger.h"

#include <algorithm>
#include <array>

#include "data/rules/ItemCodeRules.h"
#include "data/rules/ShopRules.h"
#include "data/rules/StaminaRules.h"
#include "data/tables/rows/LevelCode.h"
#include "server/frame/Fields.h"
#include "server/frame/Refusal.h"
#include "server/player/Deeds.h"
#include "server/player/Loot.h"
#include "server/player/Player.h"

namespace server {
namespace {

// The client holds coins and experience in 64 bits and all else in 32.
constexpr int64_t kSmallLimit = std::numeric_limits<int32_t>::max();
// LevelReached also gets this as an experience beyond all levels, so it must not fall below the
// totals in the level table.
constexpr int64_t kLargeLimit = 1'000'000'000'000'000;

constexpr int kStaminaPerLevel = 10;

// One row joins a balance in the profile to its two fields in the result. The change adds up
// during the request; the total is filled in by Result, and only if the change is no longer null.
struct Currency {
    eItemType m_Type;
    Text Profile::* m_Balance;
    Text CItemObject::* m_Total;
    Text CItemObject::* m_Change;
    const char* m_strShortage;
    // Gains stop here, except for experience, which stops at the end of the top level.
    int64_t m_nLimit = kSmallLimit;
};

using Report = CItemObject;
constexpr std::array<Currency, 7> kCurrencies = {{
    {eItemType::Cash, &Profile::pl_cash, &Report::CashRet, &Report::CashAdd, Errors::kNotEnoughCash},
    {eItemType::Coin, &Profile::pl_coin, &Report::CoinRet, &Report::CoinAdd, Errors::kNotEnoughCoin, kLargeLimit},
    {eItemType::Strength, &Profile::pl_strength, &Report::StrengthRet, &Report::StrengthAdd, Errors::kNotEnoughStamina},
    {eItemType::Stone, &Profile::pl_stone, &Report::StoneRet, &Report::StoneAdd, Errors::kNotEnoughStones},
    {eItemType::Exp, &Profile::pl_exp, &Report::ExpRet, &Report::ExpAdd, Errors::kInvalidData, kLargeLimit},
    {eItemType::BossPoint, &Profile::pl_bosspoint, &Report::BossPointRet, &Report::BossPointAdd,
     "IDS_ERROR_LACK_OF_POINTS"},
    {eItemType::Dust, &Profile::pl_dust, &Report::DustRet, &Report::DustAdd, "IDS_ERROR_LACK_OF_DUST"},
}};

// Refuses a type without a row, so a money code that is missing from kCurrencies can be neither
// read nor changed.
const Currency& CurrencyOf(eItemType type) {
    const auto currency = std::ranges::find(kCurrencies, type, &Currency::m_Type);
    Require(currency != kCurrencies.end());
    return *currency;
}

bool IsCurrency(int code) {
    return ItemCodeRules::Category(code) == eItemCategory::MONEY;
}

// A level's row holds the total experience at which that level ends.
int64_t EndOfLevel(const CodeTables& tables, int level) {
    return AsLong(tables.GetLevelCode(level)->hr_level_exp);
}

// Climbs from the given level, so the answer is never lower. Reaching an end exactly counts as the
// next level: if level 1 ends at 100 and level 2 at 250, an experience of 250 gives level 3. The
// top level has no next row, which ends the climb.
int LevelReached(const CodeTables& tables, int level, int64_t experience) {
    while (experience >= EndOfLevel(tables, level) && tables.GetLevelCode(level + 1)) ++level;
    return level;
}

int64_t EndOfTopLevel(const CodeTables& tables) {
    return EndOfLevel(tables, LevelReached(tables, 1, kLargeLimit));
}

}  // namespace

// A consumable without a stack counts as 0, which fits ChangeConsumable erasing a stack that runs
// out.
int64_t Ledger::Balance(GoodsCode code) {
    if (IsCurrency(code.m_nValue)) return AsLong(m_Player.Info().*CurrencyOf(eItemType{code.m_nValue}).m_Balance);
    const auto stack = FindBy(m_Player.Consumables(), &CConsumableItemData::im_code, code.m_nValue);
    return stack ? AsLong(stack->im_cnt) : 0;
}

// Equipment has no count, so each piece is rolled by itself and three of one code may differ in
// rarity and options. A count of 0 gives nothing and leaves no note.
void Ledger::Give(GoodsCode code, int64_t count) {
    Require(count >= 0);
    if (ItemCodeRules::Category(code.m_nValue) == eItemCategory::WEAPON) {
        for (int64_t piece = 0; piece < count; ++piece) GiveItem(RollItemFor(m_Player, {.m_nCode = code.m_nValue}));
    } else if (count > 0) {
        Change(code.m_nValue, count);
    }
}

void Ledger::Charge(GoodsCode code, int64_t count) {
    Require(count >= 0);
    const char* shortage =
        IsCurrency(code.m_nValue) ? CurrencyOf(eItemType{code.m_nValue}).m_strShortage : Errors::kNotEnoughItems;
    // Tested before anything moves, so the negative amount passed on cannot take the balance below
    // 0.
    Require(Balance(code) >= count, shortage);
    if (count > 0) Change(code.m_nValue, -count);
    // The dust goes through Give and so joins the same result. Give never charges, so this cannot
    // loop.
    if (eItemType{code.m_nValue} == eItemType::Cash && count > 0) {
        Give(eItemType::Dust, ShopRules::DustFrom(count, m_Player.GetWorld().EventRatio("DUSTX2")));
    }
}

void Ledger::Change(int code, int64_t amount) {
    if (IsCurrency(code)) {
        ChangeCurrency(eItemType{code}, amount);
    } else {
        ChangeConsumable(code, amount);
    }
}

void Ledger::ChangeCurrency(eItemType type, int64_t amount) {
    const Currency& currency = CurrencyOf(type);
    Profile& profile = m_Player.Info();
    // Read before the change, because touching a full store must restart the stamina clock.
    // Otherwise RefillStamina would pay out the time during which nothing could grow.
    const int64_t before = AsLong(profile.*currency.m_Balance);
    // While stamina is full its clock stands still.
    if (type == eItemType::Strength && before >= StaminaCap()) profile.pl_strengthdate = ToText(m_Player.Now());

    // For stamina this is the 32-bit limit and not StaminaCap, so gifts may fill it beyond the
    // cap.
    const int64_t limit = type == eItemType::Exp ? EndOfTopLevel(m_Player.Tables()) : currency.m_nLimit;
    // Cuts a gain to what still fits and lets a cost through. With a limit of 2147483647 and a
    // balance of 2147483640, a gain of 20 becomes 7, and 7 is also what the result reports.
    const int64_t change = std::min(amount, limit - before);
    Increase(profile.*currency.m_Balance, change);
    Increase(m_Result.*currency.m_Change, change);
    if (type == eItemType::Exp) RaisePlayerLevel();
}

// One gain may cross several levels: going from 4 to 6 gives 2 * 10 = 20 stamina. That stamina
// passes through ChangeCurrency again, which comes back here for experience only.
void Ledger::RaisePlayerLevel() {
    Profile& profile = m_Player.Info();
    const int gained = LevelReached(m_Player.Tables(), m_Player.Level(), AsLong(profile.pl_exp)) - m_Player.Level();
    if (gained == 0) return;
    // Raised before the deed is counted, since CountDeed is told the level reached.
    Increase(profile.pl_level, gained);
    m_Result.LevelRet = profile.pl_level;
    Give(eItemType::Strength, int64_t{gained} * kStaminaPerLevel);
    CountDeed(m_Player, Deed::ReachLevel, m_Player.Level());
}

void Ledger::ChangeConsumable(int code, int64_t amount) {
    Require(m_Player.Tables().GetConsumableItemCode(code) != nullptr);
    Records<CConsumableItemData>& stock = m_Player.Consumables();
    auto stack = FindBy(stock, &CConsumableItemData::im_code, code);
    if (!stack) {
        stack = stock.emplace_back(m_Player.NewRecord<CConsumableItemData>());
        stack->im_sid = ToText(m_Player.GetWorld().NextSerial());
        stack->im_code = ToText(code);
        stack->im_deletedate = stack->im_add = "0";
    }
    const int64_t change = std::min(amount, kSmallLimit - AsLong(stack->im_cnt));
    Increase(stack->im_cnt, change);
    // The date follows the latest gain; spending leaves it alone.
    if (change > 0) stack->im_createdate = ToText(m_Player.Now());
    // The local pointer keeps an erased stack alive, so the line below can still report a count of
    // 0.
    if (AsLong(stack->im_cnt) == 0) std::erase(stock, stack);

    auto line = FindBy<CConsumableItemData>(m_Result.ConsumableRet, &CConsumableItemData::im_code, code);
    if (!line) line = m_Result.ConsumableRet.emplace_back(MakeShared<CConsumableItemData>());
    // Summed before the copy, which overwrites the line's im_add with that of the stack.
    const int64_t added = AsLong(line->im_add) + change;
    *line = *stack;
    line->im_add = ToText(added);
}

// The player's items and the result share one record, so an edit made later in the request reaches
// the report too. Room is not tested here: a caller that must refuse a full bag calls
// RequireItemRoom first.
Shared<CItemData> Ledger::GiveItem(const CItemData& design) {
    const auto item = MakeShared<CItemData>(design);
    item->im_sid = ToText(m_Player.GetWorld().NextSerial());
    item->mb_sid = ToText(m_Player.Serial());
    item->sv_sid = Player::kServerSerial;
    item->im_create = ToText(m_Player.Now());
    m_Result.WeaponRet.push_back(item);
    return m_Player.Items().emplace_back(item);
}

Shared<CHeroData> Ledger::GiveHero(const CHeroData& design) {
    const auto hero = MakeShared<CHeroData>(design);
    hero->hr_sid = ToText(m_Player.GetWorld().NextSerial());
    hero->mb_sid = hero->pl_sid = ToText(m_Player.Serial());
    hero->sv_sid = Player::kServerSerial;
    hero->hr_create = ToText(m_Player.Now());
    // A hero made at level 5 starts with the total at which level 4 ends, so that its experience
    // agrees with its level.
    hero->hr_exp = ToText(EndOfLevel(m_Player.Tables(), AsInt(hero->hr_level) - 1));
    m_NewHeroes.push_back(hero);
    return m_Player.Heroes().emplace_back(hero);
}

// Edits the hero in place, so pass the stored record and not a copy.
void Ledger::GiveHeroExp(CHeroData& hero, int64_t amount) {
    const CodeTables& tables = m_Player.Tables();
    const int level = AsInt(hero.hr_level);
    // A level bought with coins counts as begun.
    const int64_t before = std::max(AsLong(hero.hr_exp), EndOfLevel(tables, level - 1));
    // One point short of the end of the highest level allowed. If level 1 ends at 100 and level 2
    // at 250, a level 2 hero with 120 under a level 2 player gains at most 129 and stops at 249.
    const int64_t ceiling = EndOfLevel(tables, std::max(level, m_Player.Level())) - 1;
    const int64_t after = std::max(before, std::min(before + amount, ceiling));
    hero.hr_exp = ToText(after);
    hero.hr_level = ToText(LevelReached(tables, level, after));

    auto line = FindBy<CExpData>(m_Result.HeroExpRet, &CExpData::hr_sid, AsLong(hero.hr_sid));
    if (!line) line = m_Result.HeroExpRet.emplace_back(MakeShared<CExpData>());
    line->hr_sid = hero.hr_sid;
    line->hr_level = hero.hr_level;
    line->hr_exp = hero.hr_exp;
    // Repeated gains in one request share a line, which sums what was really added after the cut.
    Increase(line->hr_add_exp, after - before);
}

void Ledger::GiveHeroStones(int heroCode, int count) {
    Require(count >= 0);
    ChangeStones(heroCode, count, 0);
}

void Ledger::ChargeHeroStones(int heroCode, int count) {
    Require(count >= 0);
    ChangeStones(heroCode, -count, 0);
}

void Ledger::GiveOrbs(int heroCode, int count) {
    Require(count >= 0);
    ChangeStones(heroCode, 0, count);
}

void Ledger::ChargeOrbs(int heroCode, int count) {
    Require(count >= 0);
    ChangeStones(heroCode, 0, -count);
}

// A change of 0 still makes a line, into which Result copies the current record.
void Ledger::ReportHeroStones(int heroCode) {
    ChangeStones(heroCode, 0, 0);
}

void Ledger::ChangeStones(int heroCode, int stones, int orbs) {
    Require(m_Player.Tables().GetHeroCode(heroCode) != nullptr);
    const auto held = m_Player.StonesOf(heroCode);
    // Both counts are tested before either moves, so a refusal leaves neither half done.
    Require(AsLong(held->hs_count) + stones >= 0 && AsLong(held->hs_urcnt) + orbs >= 0, Errors::kNotEnoughHeroStones);
    Increase(held->hs_count, stones);
    Increase(held->hs_urcnt, orbs);

    auto line = FindBy<CHeroStoneData>(m_Result.StoneList, &CHeroStoneData::hr_code, heroCode);
    // The line is a copy: the sums of this request build up there and stay out of the stored
    // record.
    if (!line) line = m_Result.StoneList.emplace_back(MakeShared<CHeroStoneData>(*held));
    Increase(line->hs_add, stones);
    Increase(line->hs_add_ur, orbs);
}

// Each success moves the expected token on, so a repeat of the same request no longer matches.
void Ledger::RedeemToken(const Text& token) {
    Text& expected = m_Player.Info().pl_update_token;
    Require(token == expected, "IDS_ERROR_STALE_REQUEST");
    Increase(expected);
    m_Result.TokenRet = expected;
}

int Ledger::StaminaCap() {
    return StaminaRules::Cap(AsInt(m_Player.GetWorld().Limits().MAX_STRENGTH), m_Player.Info().HasCarrotStorage());
}

void Ledger::RefillStamina() {
    Profile& profile = m_Player.Info();
    const int period =
        StaminaRules::Period(AsInt(m_Player.GetWorld().Limits().STRENGTH_INTERVAL), profile.HasCarrotStorage());
    const int64_t missing = StaminaCap() - AsLong(profile.pl_strength);
    const int64_t elapsed = m_Player.Now() - AsLong(profile.pl_strengthdate);
    if (period <= 0 || missing <= 0 || elapsed < period) return;
    // Written straight to the profile, so regrown points are not noted as a gain.
    Increase(profile.pl_strength, std::min(missing, elapsed / period));
    // Moves the clock by whole periods only, to keep the time already waited. With a period of 300
    // and 700 seconds elapsed, 2 points grow, the clock moves 600, and 100 seconds count towards
    // the next point.
    Increase(profile.pl_strengthdate, elapsed - elapsed % period);
}

void Ledger::ReportBalances() {
    for (const Currency& currency : kCurrencies) {
        // The client would show even no experience as a reward.
        if (currency.m_Type != eItemType::Exp) Increase(m_Result.*currency.m_Change, 0);
    }
}

Shared<CItemObject> Ledger::Result() {
    const Profile& profile = m_Player.Info();
    m_Result.Reason = m_Player.GetWorld().RequestType();
    for (const Currency& currency : kCurrencies) {
        if (!(m_Result.*currency.m_Change).IsNull()) m_Result.*currency.m_Total = profile.*currency.m_Balance;
    }
    if (!m_Result.StrengthRet.IsNull()) m_Result.StrengthDate = profile.pl_strengthdate;
    // These lines were copied at the first change and may be out of date, so they are taken anew
    // from the stored records. Only the two sums are carried over.
    for (const auto& line : m_Result.StoneList) {
        CHeroStoneData current = *m_Player.StonesOf(AsInt(line->hr_code));
        current.hs_add = line->hs_add;
        current.hs_add_ur = line->hs_add_ur;
        *line = current;
    }
    return MakeShared<CItemObject>(m_Result);
}

}  // namespace server
