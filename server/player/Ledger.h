#pragma once

#include <cstdint>
#include <vector>

#include "data/enums/eItemType.h"
#include "data/records/Records.h"

namespace server {

class Player;

/// What a price or a reward names: a currency, or the code of a consumable or of a kind of equipment.
struct GoodsCode {
    constexpr GoodsCode(int code) : m_nValue(code) {}
    constexpr GoodsCode(eItemType currency) : m_nValue(static_cast<int>(currency)) {}
    int m_nValue;
};

/// So many of one thing.
struct Bundle {
    GoodsCode m_Code;
    int64_t m_nCount = 1;
};

/// The one way in which a player gains and spends. It keeps note of each change, to report them as `ITEM_RESULT`.
class Ledger {
public:
    explicit Ledger(Player& player) : m_Player(player) {}

    /// Of a currency or a consumable.
    int64_t Balance(GoodsCode code);
    /// Experience raises the level as well. Equipment is rolled to suit the player's progress.
    void Give(GoodsCode code, int64_t count);
    void Give(const Bundle& bundle) { Give(bundle.m_Code, bundle.m_nCount); }
    /// Refuses, with the error that the client knows for these goods, when the player has too few.
    /// Spent moonstones leave dust.
    void Charge(GoodsCode code, int64_t count);

    /// Both take a record from Loot.h and give it a serial and an owner.
    Shared<CItemData> GiveItem(const CItemData& design);
    Shared<CHeroData> GiveHero(const CHeroData& design);
    /// A hero levels up by experience as far as the player's own level.
    void GiveHeroExp(CHeroData& hero, int64_t amount);

    void GiveHeroStones(int heroCode, int count);
    void ChargeHeroStones(int heroCode, int count);
    /// Orbs are the hero stones of the top rarity.
    void GiveOrbs(int heroCode, int count);
    void ChargeOrbs(int heroCode, int count);
    /// Reports a stone record whose costume or reward marks have changed.
    void ReportHeroStones(int heroCode);

    /// A result must carry the token that the last one handed out, so that none can be sent twice.
    void RedeemToken(const Text& token);

    /// Adds the points that have grown since the last request.
    void RefillStamina();
    int StaminaCap();
    /// Reports every currency's total, changed or not.
    void ReportBalances();

    /// Everything so far, for `ITEM_RESULT`. Take it after the last change.
    Shared<CItemObject> Result();
    /// For `NEW_HERO_LIST`.
    const std::vector<Shared<CHeroData>>& NewHeroes() const { return m_NewHeroes; }

private:
    void Change(int code, int64_t amount);
    void ChangeCurrency(eItemType type, int64_t amount);
    void ChangeConsumable(int code, int64_t amount);
    void ChangeStones(int heroCode, int stones, int orbs);
    void RaisePlayerLevel();

    Player& m_Player;
    CItemObject m_Result;
    std::vector<Shared<CHeroData>> m_NewHeroes;
};

}  // namespace server
