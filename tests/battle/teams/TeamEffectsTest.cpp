/*
 * Covers the effects that belong to a team as a whole: ticking heals and burns, shields, area
 * hits, partners who replace a fallen leader, and the summoned Death. A test calls Face to build
 * two teams, walk them in and put each unit at half health, then acts on a team and reads its
 * state directly. Time moves in two separate ways: CheckDurability advances the ticking effects by
 * one step, while RunSeconds and RunFrames let the scene play on. Checks on scene nodes and
 * delayed actions therefore need the second kind even when the effect itself has already ended.
 */
#include <gmock/gmock.h>

#include "battle/flow/teams/DurabilityInfo.h"
#include "battle/units/dragon/DragonSkillValue.h"
#include "tests/battle/teams/TeamTest.h"

namespace {

using namespace HeroCodes;
using testing::ElementsAre;

class TeamEffects : public TeamTest {
protected:
    // Half of the 1,000,000 maximum that Face sets, which leaves a unit room to rise as well as to
    // fall.
    static constexpr float kHalfHP = 500'000;

    // Health is overwritten after Meet, so whatever the walk-in did to it does not count. Set
    // m_nGameType before calling this, because Heroes reads it.
    void Face(const std::vector<TestHero>& heroes, int monsterCount) {
        m_hAllies = Heroes(heroes);
        m_hFoes = Berrybops(monsterCount);
        Meet(*m_hAllies, *m_hFoes);
        for (const auto& team : {m_hAllies, m_hFoes}) {
            for (const Unit& unit : team->m_hCharacterList) {
                unit->BASE_DATA.SetMaxHP(2 * ToInt64(kHalfHP));
                unit->PLAYING_DATA.m_fHP = kHalfHP;
            }
        }
    }

    static Shared<DamageProcessor> SureHit(const Unit& attacker, const Unit& target) {
        const auto hit = MakeShared<DamageProcessor>();
        // Must be set before SetCharacter, which settles whether the blow misses.
        hit->m_bIgnoreMiss = true;
        hit->SetCharacter(attacker, target);
        return hit;
    }
    Shared<DamageProcessor> SureHit() { return SureHit(m_hAllies->GetFirstCharacter(), m_hFoes->GetFirstCharacter()); }

    /// Which of the foes' next ticks move the unit's HP: -1 down, 1 up.
    std::vector<int> Ticks(const Unit& unit, int count) {
        std::vector<int> changes;
        for (int i = 0; i < count; ++i) {
            const float before = unit->PLAYING_DATA.m_fHP;
            // This is a tick for the foes' whole team, so some tests call Ticks merely to let time
            // pass and drop the result.
            m_hFoes->CheckDurability();
            // The difference of two comparisons gives the sign: 1 - 0 for a rise, 0 - 1 for a
            // fall, 0 when the health stays the same.
            changes.push_back((unit->PLAYING_DATA.m_fHP > before) - (unit->PLAYING_DATA.m_fHP < before));
        }
        return changes;
    }

    Ref<CharacterTeamManager> m_hAllies;
    Ref<CharacterTeamManager> m_hFoes;
};

TEST_F(TeamEffects, HealingSkipsATickThenHealsThreeTimes) {
    Face({{}}, 1);
    const Unit foe = m_hFoes->GetFirstCharacter();
    m_hFoes->SetHilling_Dot(0.05f, 3);
    // Uses up the tick that the first heal skips. The second heal then replaces it and skips a
    // tick of its own, hence the leading 0 below.
    m_hFoes->CheckDurability();
    m_hFoes->SetHilling_Dot(0.1f, 3);

    EXPECT_THAT(Ticks(foe, 5), ElementsAre(0, 1, 1, 1, 0));
    // 500,000 + 3 x 10% of 1,000,000. Had the 5% heal lived on, its 50,000 a tick would show here.
    EXPECT_NEAR(foe->PLAYING_DATA.m_fHP, 800'000, 1);
    EXPECT_TRUE(m_hFoes->m_DurabilityList.empty());
}

TEST_F(TeamEffects, PoisonTicksThreeTimesAndFireTwice) {
    Face({{.code = kFenna, .level = 40}}, 6);
    m_hFoes->SetPoison(50, SureHit());
    EXPECT_THAT(Ticks(m_hFoes->GetFirstCharacter(), 4), ElementsAre(-1, -1, -1, 0));

    m_hFoes->SetFire(50, SureHit());
    // The unit is taken from the effect's own list, so the test does not depend on which of the
    // six foes caught fire. Index 0 is the fire because the poison has run out by now.
    const CharacterList burning = m_hFoes->m_DurabilityList.at(0)->m_CharacterList;
    EXPECT_THAT(Ticks(burning.at(0), 3), ElementsAre(-1, -1, 0));
}

TEST_F(TeamEffects, ANewEffectReplacesOnlyItsOwnKindAndTakesItsPictures) {
    Face({{}}, 2);
    m_hFoes->SetHilling_Dot(0.1f, 3);
    m_hFoes->SetFire(10, SureHit());
    m_hFoes->SetPoison(10, SureHit());
    RunSeconds(3);
    // back() is the poison, the last effect set. The Ref does not keep the picture alive, so it
    // can later show that the node is gone.
    const Ref<Node> oldPicture = m_hFoes->m_DurabilityList.back()->m_EffectList.at(0);

    m_hFoes->SetPoison(10, SureHit());
    RunFrames(1);
    EXPECT_FALSE(oldPicture);
    EXPECT_EQ(m_hFoes->m_DurabilityList.size(), 3u);

    // With false the call drops the fire and the poison but leaves the heal; with true the heal
    // goes as well.
    m_hFoes->RemoveDurability(eSkillType::None, false);
    ASSERT_EQ(m_hFoes->m_DurabilityList.size(), 1u);
    EXPECT_EQ(m_hFoes->m_DurabilityList[0]->m_hSkillType, eSkillType::DotHilling);
    m_hFoes->RemoveDurability(eSkillType::None, true);
    EXPECT_TRUE(m_hFoes->m_DurabilityList.empty());
}

TEST_F(TeamEffects, TopRarityMirabelIsNeverPoisoned) {
    Face({{.code = kMirabel, .rarity = 6}, {.code = kBerrybop}}, 1);
    m_hAllies->SetPoison(10, SureHit(m_hFoes->GetFirstCharacter(), m_hAllies->GetLastCharacterData()));
    // The effect is still created when a unit is exempt; that unit is just left out of its list.
    EXPECT_THAT(Codes(m_hAllies->m_DurabilityList.at(0)->m_CharacterList), ElementsAre(kBerrybop));
}

TEST_F(TeamEffects, TheTeamShieldLastsFiveTicksFromItsLastCast) {
    Face({{}}, 1);
    m_hFoes->SetGlobalShield();
    const Ref<Node> dome = m_hFoes->m_GlobalShieldEffect;
    Ticks(m_hFoes->GetFirstCharacter(), 3);
    m_hFoes->SetGlobalShield();
    // A recast keeps the same dome node, unlike a new poison, which brings new pictures.
    EXPECT_EQ(m_hFoes->m_GlobalShieldEffect, dome);

    // Seven ticks after the first cast and four after the second. The shield can still be up only
    // because the recast restarted its count of five.
    Ticks(m_hFoes->GetFirstCharacter(), 4);
    EXPECT_TRUE(m_hFoes->IsGlobalShield());
    m_hFoes->CheckDurability();
    RunFrames(1);
    EXPECT_FALSE(m_hFoes->IsGlobalShield());
    EXPECT_FALSE(dome);
}

TEST_F(TeamEffects, RowansShieldStopsEverythingForTwoEnemyCommands) {
    Face({{.code = kRowan, .rarity = 6, .costume = 9}}, 1);
    const Unit rowan = m_hAllies->GetFirstCharacter();
    m_hAllies->SetArthurShield();
    m_hAllies->OnLateTurn();
    m_hAllies->LastSnipe(SureHit(m_hFoes->GetFirstCharacter(), rowan), 1, eSkillType::None);
    // An exact comparison: not even a fraction of the damage may get through.
    EXPECT_EQ(rowan->PLAYING_DATA.m_fHP, kHalfHP);
    m_hAllies->OnLateTurn();
    EXPECT_FALSE(m_hAllies->IsArthurShield());

    // Raises three separate kinds, two on the team and one on each unit, to show that a single
    // call clears them all.
    m_hAllies->SetArthurShield();
    m_hAllies->SetGlobalShield();
    m_hAllies->SetShieldAll();
    m_hAllies->SetRemoveAllShield();
    EXPECT_FALSE(m_hAllies->IsArthurShield() || m_hAllies->IsGlobalShield() || rowan->PLAYING_DATA.m_bShield);
}

TEST_F(TeamEffects, AnAreaHitSparesTheDeadAndItsOwnTargetAndFadesAlongTheRow) {
    Face({{.code = kFenna, .level = 40}}, 4);
    const CharacterList foes = m_hFoes->m_hCharacterList;
    // The dead unit uses up no step. The ratio runs 1 for the target, 0.5 for the third unit and 0
    // for the fourth; counting the dead one would leave the third with nothing.
    Kill(foes[1]);
    // The target uses up the first step, so the third unit takes half and the fourth nothing.
    m_hFoes->AttackToAllArea(foes[0], SureHit(), 1, eSkillType::None, false, -0.5f);

    EXPECT_EQ(foes[0]->PLAYING_DATA.m_fHP, kHalfHP);
    EXPECT_LT(foes[2]->PLAYING_DATA.m_fHP, kHalfHP - 1);
    EXPECT_NEAR(foes[3]->PLAYING_DATA.m_fHP, kHalfHP, 1);
}

TEST_F(TeamEffects, PoisonRainStopsAtItsFloor) {
    Face({{}}, 1);
    // A reference, so both checks read the live value.
    const float& defence = m_hFoes->GetFirstCharacter()->BASE_DATA.DEFENCE_RATIO;
    m_hFoes->SetPoisonRain(40, false);
    // 1 - 0.4 would be 0.6, but the floor without the flag is 0.7. The second rain would go from
    // 0.7 to 0.3 and stops at the lower floor of 0.55.
    EXPECT_FLOAT_EQ(defence, 0.7f);
    m_hFoes->SetPoisonRain(40, true);
    EXPECT_FLOAT_EQ(defence, 0.55f);
}

TEST_F(TeamEffects, LightningIsRefusedWhileTheStrikingSideWalks) {
    Face({{}}, 1);
    m_hAllies->SetMoveAnimation();
    // Called on the team that is struck; the allies are the side whose walking blocks it.
    EXPECT_FALSE(m_hFoes->SetItem_Lightning());
    m_hAllies->SetIdleStatus();
    EXPECT_TRUE(m_hFoes->SetItem_Lightning());
    RunSeconds(3);
    EXPECT_LT(m_hFoes->GetFirstCharacter()->PLAYING_DATA.m_fHP, kHalfHP);
}

TEST_F(TeamEffects, APartnerStepsInAndMakesWayWhenTheDragonRevivesItsLeader) {
    Face({{.code = kRowan, .partnerGrade = 1}, {.code = kBerrybop}}, 1);
    const Unit rowan = m_hAllies->GetFirstCharacter();
    const Unit wren = m_hAllies->GetSecondCharacterData(TestDecks::kFirstAlly);
    Kill(rowan);
    RunSeconds(2);

    EXPECT_THAT(Codes(m_hAllies->m_hCharacterList), ElementsAre(kWren, kBerrybop));
    EXPECT_EQ(wren->ANIMATOR()->GetNode().Position(), rowan->PLAYING_DATA.m_BasePosition);
    EXPECT_TRUE(wren->PLAYING_DATA.m_bShield);
    // A leader whose partner has stepped in does not count as fallen.
    EXPECT_EQ(m_hAllies->GetDieCount(), 0);

    m_hFoes->AttackDragonSkill(m_hAllies, {.m_nValue1 = 100, .m_nValue3 = 10});
    RunSeconds(3);
    EXPECT_THAT(Codes(m_hAllies->GetCharacterList()), ElementsAre(kRowan, kBerrybop));
    EXPECT_TRUE(m_hAllies->IsSecondCharacterMode(wren));
    EXPECT_EQ(rowan->ANIMATOR()->GetNode().Position(), rowan->PLAYING_DATA.m_BasePosition);
    EXPECT_LT(m_hFoes->GetFirstCharacter()->PLAYING_DATA.m_fHP, kHalfHP);
}

TEST_F(TeamEffects, APartnerSentOffInItsOwnTurnEndsThatTurn) {
    Face({{.code = kRowan, .partnerGrade = 1}}, 1);
    int turns = 0;
    m_hAllies->SetCompleteEvent([&](CharacterTeamManager&) { ++turns; });
    m_hAllies->KillOne();
    RunSeconds(1);
    m_hAllies->Attack(1);
    // Called on the foes, yet it brings back the allies' leader, which removes the partner in the
    // middle of its attack. The turn must then end once: no event would leave it open, and two
    // would end it twice.
    m_hFoes->RivialCharacter(50);
    RunSeconds(2);
    EXPECT_EQ(turns, 1);
}

TEST_F(TeamEffects, WhenThePartnerFallsTooTheLeaderIsReportedDead) {
    Face({{.code = kRowan, .partnerGrade = 1}}, 1);
    m_hAllies->KillOne();
    // Fells the partner. Two falls give one entry in the list and one all-clear.
    m_hAllies->KillOne();
    RunSeconds(3);
    EXPECT_EQ(m_hAllies->GetDieList(), "101");
    EXPECT_EQ(m_nAllClears, 1);
}

TEST_F(TeamEffects, TheHeroBarredFromAClanWarGetsNoPartnerAndNoRevival) {
    // Both settings come before Face, since the team is built from them.
    m_nGameType = eGameType::CLAN_WAR_ATTACK;
    Session().m_nExceptHeroCode = kRowan;
    Face({{.code = kRowan, .partnerGrade = 1}, {.code = kBerrybop}}, 1);
    m_hFoes->RivialCharacter(50);

    EXPECT_THAT(Codes(m_hAllies->GetCharacterList()), ElementsAre(kBerrybop));
    EXPECT_TRUE(m_hAllies->m_hSecondCharacterList.at(0)->IsDead());
}

TEST_F(TeamEffects, ThereIsOneDeathAndItCountsAsNoHero) {
    Face({{.code = kCorvin}}, 1);
    const Unit corvin = m_hAllies->GetFirstCharacter();
    m_hFoes->CreateDeath(m_hFoes->GetFirstCharacter(), 50);
    // Creating this Death has already removed the foes' one, and its own fall is not listed among
    // the dead.
    Kill(m_hAllies->CreateDeath(corvin, 50));
    EXPECT_THAT(Codes(m_hFoes->m_hCharacterList), ElementsAre(kBerrybop));
    EXPECT_FALSE(m_hFoes->IsExistDeathCharacterAllTeam());
    EXPECT_EQ(m_hAllies->GetDieList(), "");

    m_hAllies->CreateDeath(corvin, 50);
    Kill(corvin);
    EXPECT_TRUE(m_hFoes->IsExistDeathCharacterAllTeam());
    // The Death still stands, but a team with nobody else left counts as beaten.
    EXPECT_TRUE(m_hAllies->IsClear());
}

}  // namespace
