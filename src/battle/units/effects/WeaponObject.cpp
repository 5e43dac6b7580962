/*
 * Sets up a weapon in Init: picks its art, places it at the shooter and starts its clip. A close
 * slash then only plays that clip and is destroyed when it completes, without calling OnHitWeapon.
 * A shot is moved by Update, straight or in an arc, until it reaches or passes its target, loses a
 * figure, or shatters; each of these ends in Arrive, which reports the hit. Art and m_bParabola
 * steer most steps, so they are settled before the rest.
 */
#include "battle/units/effects/WeaponObject.h"

#include "battle/units/actor/CharacterAnimator.h"
#include "battle/units/effects/WeaponArt.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"
#include "engine/layout/Binder.h"

REGISTER_COMPONENT(WeaponObject);

namespace {

constexpr float kSpeed = 420;
constexpr float kLaunchDegrees = 35;
constexpr float kHitDistance = 5;
constexpr int kSlashSortOrder = 7000;
constexpr int kImpactSortOrder = 5000;

}  // namespace

void WeaponObject::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator);
}

eWeaponEffectType WeaponObject::Art() const {
    return m_bSpecificShot ? m_hSpecificWeaponEffectType : m_CharacterData->BASE_DATA.m_CharacterEffectType;
}

bool WeaponObject::IsShot() const {
    return m_CharacterData->BASE_DATA.m_CharacterRange == eCharacterRange::Long;
}

void WeaponObject::Init(const Unit& shooter, OnHit onHit, const Unit& target, bool rainShot) {
    m_CharacterData = shooter;
    // The shooter's current target may be empty too, which is why later steps test m_TargetData
    // again.
    m_TargetData = target ? target : shooter->PLAYING_DATA.TARGET();
    OnHitWeapon = std::move(onHit);
    // Rolled before anything else is set up, because a special shot changes what Art returns, and
    // with it the arc, the place and the clip.
    if (m_TargetData) RollPartnerBonuses(rainShot);

    m_bMove = IsShot();
    m_bParabola = Art() == eWeaponEffectType::CannonBow || Art() == eWeaponEffectType::BombBow;
    ResetPosition();
    PlayArt();
    // Needs the position from ResetPosition, since the launch is worked out from where the node
    // stands.
    if (m_bParabola) Fire();
    CalcDistance(1);
}

void WeaponObject::RollPartnerBonuses(bool rainShot) {
    if (m_TargetData->HasGradeSecondHeroInTeam(HeroCodes::kNeve, HeroCodes::kTuuli, PartnerGrade::kSecond)) {
        m_bReserveBroken = Util::IsRandomPercent(rainShot ? 0.4f : 0.2f);
    }
    m_bSpecificShot = rainShot && m_CharacterData->ANIMATOR()->IsOdalie() &&
                      m_CharacterData->HasGradeSecondHero(PartnerGrade::kSecond);
    if (!m_bSpecificShot) return;
    m_hSpecificWeaponEffectType = eWeaponEffectType::CannonBow;
    m_nSpecificWeaponLevel = Util::IsRandomPercent(0.3f) ? kDrainingShot : kSharpShot;
}

void WeaponObject::ResetPosition() {
    const CharacterAnimator& shooter = *m_CharacterData->ANIMATOR();
    const WeaponArt& art = WeaponArt::Of(Art());
    // Table offsets suit a unit on the right; the direction value mirrors x below. With a value of
    // -1, a Sword's (-5, 10) becomes (5, 10).
    Vec2 offset = art.offset.value_or(shooter.GetCharacterSize() * 0.5f);
    float scale = art.scale;
    if (m_bParabola) offset.y = 35;
    if (m_CharacterData->PLAYING_DATA.IS_FULL_SP()) scale *= 1.5f;
    if (m_CharacterData->BASE_DATA.Code == HeroCodes::kToadflax) {
        offset.y = 55;
        scale *= 0.8f;
    }
    // Added after the factors, so a full gauge does not enlarge it: 1.7 * 1.5 + 0.5 = 3.05, then
    // times 1.5 below.
    if (m_bSpecificShot) scale += 0.5f;

    GetNode().SetScale(shooter.GetNode().Scale() * scale * 1.5f);
    // The offset is added to the node's present position, so a second call would shift it again.
    GetNode().SetPosition(GetNode().Position() + offset * Vec2(shooter.GetDirectionValue(), 1));
    CheckFlip();
}

// Weapons are drawn pointing right; a shot is turned into its flight instead.
void WeaponObject::CheckFlip() {
    const bool fromRight = m_CharacterData->ANIMATOR()->GetDirectionValue() > 0;
    // Fly does not rotate a Tornado, so it is mirrored like a slash. Other shots from the right
    // start turned by 180 degrees until their first step sets the angle.
    if (!IsShot() || Art() == eWeaponEffectType::Tornado) {
        m_Animator->SetFlipX(fromRight);
    } else if (fromRight) {
        GetNode().SetRotation(180);
    }
}

void WeaponObject::PlayArt() {
    const CharacterAnimator& shooter = *m_CharacterData->ANIMATOR();
    const std::string library = WeaponArt::Of(Art()).Library(IsShot());
    m_Animator->SetLibrary(library);
    // Serves both the slash clip and the "Hit" clip that Arrive plays: whichever completes takes
    // the node away.
    m_Animator->SetOnComplete([this](const std::string&) { GetNode().Destroy(); });

    const int costume = shooter.IsURIndigo() ? HeroCodes::kURCostume : m_CharacterData->BASE_DATA.Costume;
    std::string clip = "Level" + ToText(m_bSpecificShot ? m_nSpecificWeaponLevel : costume);
    // A costume or level without a clip of its own falls back on "Level1"; if that is missing as
    // well, the error is logged and no clip starts.
    if (!m_Animator->HasClip(clip)) clip = "Level1";
    if (!m_Animator->HasClip(clip)) {
        Log::Error("{}/{} Clip is not found!", library, clip);
    } else if (IsShot()) {
        m_Animator->PlayLooping(clip);
    } else {
        m_Animator->PlayOnce(clip);
    }

    // A Hammer is drawn just above the unit it strikes, other slashes at a fixed high order, and
    // shots just behind their shooter.
    const bool onTarget = Art() == eWeaponEffectType::Hammer && m_TargetData && m_TargetData->ANIMATOR();
    if (IsShot()) {
        GetNode().SetSortOrder(shooter.m_Animator->SortOrder() - 1);
    } else {
        GetNode().SetSortOrder(onTarget ? m_TargetData->ANIMATOR()->m_Animator->SortOrder() + 1 : kSlashSortOrder);
    }
}

void WeaponObject::CalcDistance(float ratio) {
    const Vec2 target = m_CharacterData->ANIMATOR()->GetTargetPosition(m_TargetData);
    m_fTargetDistance = Distance(GetNode().Position(), target) * ratio;
}

void WeaponObject::DropFrom(Vec2 position) {
    GetNode().SetPosition(position);
    // The old launch was meant for the old position, so an arc is worked out anew. A shot that
    // Fire has already made straight stays straight.
    if (m_bParabola) Fire();
}

void WeaponObject::Fire() {
    // Node positions are relative to the parent, so the world target is converted before the two
    // are compared.
    const Vec2 aim = GetNode().Parent()->ToLocal(CharacterAnimator::GetTargetWorldPosition(m_TargetData));
    const std::optional<Vec2> launch = GetVelocity(GetNode().Position(), aim, kLaunchDegrees);
    // What no arc can reach is shot at straight; so is a target that stands on the wrong side of the shooter.
    m_bParabola = launch && launch->x * m_CharacterData->ANIMATOR()->GetDirectionValue() < 0;
    m_hVelocity = launch.value_or(Vec2());
}

std::optional<Vec2> WeaponObject::GetVelocity(Vec2 from, Vec2 to, float degrees) {
    const Vec2 heading = Vec2::FromAngle(degrees);
    const float distance = std::abs(to.x - from.x);
    // How far gravity must pull the shot below its straight launch line by the time it is above
    // the target. At 45 degrees over 100 level units this is 100, and the speed becomes sqrt(0.5 *
    // 1100 * 10000 / 100) / 0.707, about 332.
    const float fall = distance * heading.y / heading.x + from.y - to.y;
    // A target straight above or below, or on or over the launch line, has no solution; going on
    // would divide by zero or take the root of a negative number.
    if (distance == 0 || fall <= 0) return {};
    const float speed = std::sqrt(0.5f * kGravity * distance * distance / fall) / heading.x;
    return heading * Vec2(to.x > from.x ? speed : -speed, speed);
}

void WeaponObject::Update() {
    if (!m_bMove) return;
    const Ref<CharacterAnimator> shooter = m_CharacterData->ANIMATOR();
    // When either figure is gone the shot lands where it is, so that the callback still runs.
    if (!shooter || !m_TargetData || !m_TargetData->ANIMATOR()) {
        Arrive();
        return;
    }

    const Vec2 aim = Aim();
    Fly(aim);
    const Vec2 rest = aim - GetNode().Position();
    // A shooter on the right has a positive direction value and shoots left, so x of the rest is
    // negative until the shot has passed the target; a fast step cannot carry it past unnoticed.
    const bool passed = rest.x * shooter->GetDirectionValue() > 0;
    // Shatters once less than two thirds of the measured way is left: of 300 units, below 200.
    if (m_bReserveBroken && rest.Length() < m_fTargetDistance / 1.5f) {
        // Stops Update, so the routine starts only once and the shot hangs still meanwhile.
        m_bMove = false;
        m_bBroken = true;
        StartRoutine(&WeaponObject::IceBrokenProcess);
    } else if (passed || rest.Length() < kHitDistance) {
        Arrive();
    }
}

Vec2 WeaponObject::Aim() const {
    const Vec2 feet = m_CharacterData->ANIMATOR()->GetTargetPosition(m_TargetData);
    const CharacterAnimator& target = *m_TargetData->ANIMATOR();
    // An arc comes down at the target position itself; a straight shot aims higher and to the side
    // by the target's size.
    return m_bParabola ? feet : feet + target.GetCharacterSize() * Vec2(-target.GetDirectionValue(), 1);
}

void WeaponObject::Fly(Vec2 aim) {
    const Vec2 from = GetNode().Position();
    const float seconds = Time::Delta();
    if (m_bParabola) {
        const Vec2 pull(0, -kGravity * seconds);
        // Half the pull moves the shot, the whole pull changes its speed. This is exact for
        // constant gravity, so the arc fits GetVelocity at any frame rate: 0.1 seconds give -5.5
        // units and -110 of speed.
        GetNode().SetPosition(from + (m_hVelocity + pull / 2) * seconds);
        m_hVelocity += pull;
    } else {
        GetNode().SetPosition(MoveTowards(from, aim, (m_bFast ? 2 * kSpeed : kSpeed) * seconds));
    }

    const Vec2 step = GetNode().Position() - from;
    // A tiny step gives no dependable angle, so the last rotation is kept.
    if (step.Length() > 0.05f && Art() != eWeaponEffectType::Tornado) GetNode().SetRotation(step.Angle());
}

void WeaponObject::Arrive() {
    // Keeps Update from arriving a second time, so OnHitWeapon runs once.
    m_bMove = false;
    GetNode().SetSortOrder(kImpactSortOrder);
    if (!m_Animator->PlayOnce("Hit")) GetNode().Destroy();
    Invoke(OnHitWeapon, *this);
}

Routine WeaponObject::IceBrokenProcess() {
    Node& wall = Util::CreatePrefab("Effect/CharacterEffect/Shield", GetNode(), {50, 0}, {0.7f, 0.7f});
    // A node without a sort order counts as 0.
    wall.SetSortOrder(GetNode().SortOrder().value_or(0) + 10);
    m_Animator->SetLibrary("Effect/Weapon/Long/IceBow");
    m_Animator->PlayLooping("Level6");
    co_await Seconds(0.75f);

    // The shooter's figure may have gone during the wait, so it is tested again.
    if (m_CharacterData->ANIMATOR()) m_CharacterData->ANIMATOR()->ShowTextLabel("#LABEL_ICE_SKILL");
    Arrive();
}
