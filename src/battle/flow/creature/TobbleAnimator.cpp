/*
 * Plays the creature's clips and walks it back to its base position. One-shot clips such as spins
 * and attacks all end in OnClipComplete, which picks the loop that fits m_Status and then tells
 * the listener. Update moves the node only while the status is Reposition, and returns it to Idle
 * on arrival. The side must be set before the figure is loaded, because the library is chosen
 * once.
 */
#include "battle/flow/creature/TobbleAnimator.h"

#include "battle/flow/teams/CharacterTeamManager.h"
#include "data/SessionData.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/layout/Binder.h"
#include "shell/AudioPlayer.h"

REGISTER_COMPONENT(TobbleAnimator);

namespace {

constexpr float kWalkSpeed = 180;
/// The sparks that call the dragon rise this far in front of it.
constexpr float kCallDistance = 43;
constexpr const char* kFullAutoSkin = "1";

// Without opponent data the answer is false, which gives the plain figure.
bool OpponentWearsFullAutoSkin() {
    const auto& opponent = SessionData::Instance().PLAYER_INFO_OPPONENT;
    return opponent && opponent->pl_tobble_skin == kFullAutoSkin;
}

}  // namespace

// Needs both the chosen skin and a package value of at least 0; the fallback of -1 counts as not
// owned.
bool TobbleAnimator::WearsFullAutoSkin() {
    const SessionData& session = SessionData::Instance();
    return session.PLAYER_INFO->pl_tobble_skin == kFullAutoSkin &&
           Util::ToInt(session.PLAYER_SETTING_INFO->ps_shop_package5_recv, -1) >= 0;
}

std::string TobbleAnimator::LibraryOf(eTeamDir side) {
    // Any side other than RIGHT gets the figure of the local player.
    const bool skin = side == eTeamDir::RIGHT ? OpponentWearsFullAutoSkin() : WearsFullAutoSkin();
    return skin ? "Character/Tobble2" : "Character/Tobble";
}

void TobbleAnimator::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_Shadow, m_DragonSkillEffect);
}

void TobbleAnimator::Init() {
    LoadTobble();
    // Set here and not in LoadTobble, so a creature that was merely loaded does not go back to a
    // loop after a one-shot clip.
    m_Animator->SetOnComplete([this](const std::string&) { OnClipComplete(); });
}

void TobbleAnimator::LoadTobble() {
    // The flag is set on the first call and later calls return at once. A later change of side
    // therefore mirrors the figure but does not swap its library.
    if (std::exchange(m_bLoadTobbleAnimator, true)) return;
    m_Animator->SetLibrary(LibraryOf(m_hTeamDir));
    m_Animator->PlayLooping("Idle_Down");
}

void TobbleAnimator::SetDirection(eTeamDir side) {
    m_hTeamDir = side;
    m_Animator->SetFlipX(side == eTeamDir::RIGHT);
    m_DragonSkillEffect->GetNode().SetX(side == eTeamDir::RIGHT ? -kCallDistance : kCallDistance);
}

float TobbleAnimator::GetDirectionValue() const {
    return m_hTeamDir == eTeamDir::LEFT ? 1.0f : -1.0f;
}

void TobbleAnimator::Idle() {
    m_Animator->PlayLooping("Idle_Side");
    // The side is read from the team again each time, so the creature faces the right way after
    // any walk.
    if (m_Team) SetDirection(m_Team->GetDirection());
    m_Status = eCharacterStatus::Idle;
}

void TobbleAnimator::Move() {
    m_Status = eCharacterStatus::Walk;
    m_Animator->PlayLooping("Move_Side");
}

void TobbleAnimator::GoBasePosition() {
    m_Status = eCharacterStatus::Reposition;
    m_Animator->PlayLooping("Move_Side");
}

void TobbleAnimator::Spin() {
    m_Animator->PlayOnce("Spin_Side");
}

void TobbleAnimator::SpinLong() {
    m_Animator->PlayOnce("Spin_Side_Long");
}

void TobbleAnimator::Skill() {
    m_Animator->PlayOnce("Attack_Side");
}

void TobbleAnimator::OnClipComplete() {
    // A gesture made on the way does not end the walk.
    if (m_Status == eCharacterStatus::Idle) {
        Idle();
    } else {
        m_Animator->PlayLooping("Move_Side");
    }
    // Called last, so that a clip started by the listener is not replaced at once by the loop
    // chosen above.
    Invoke(m_hCompleteDelegate);
}

void TobbleAnimator::Update() {
    if (m_Status != eCharacterStatus::Reposition) return;
    Node& node = GetNode();
    // At 180 units a second, a frame of 0.02 seconds moves it 3.6 units. The last step lands
    // exactly on the target, which is what lets the next line compare for equality.
    node.SetPosition(MoveTowards(node.Position(), m_BasePosition, kWalkSpeed * Time::Delta()));
    if (node.Position() == m_BasePosition) Idle();
}

// Hides the figure and its shadow but not the node, since the death effect is attached to that
// node and must still be seen.
void TobbleAnimator::SetDie() {
    m_Animator->SetActive(false);
    m_Shadow->SetActive(false);
    GetNode().SetPosition(m_BasePosition);
    ShowExtraEffectAnimation("Die_Magician", true);
}

void TobbleAnimator::ShowDragonSkillEffect() {
    // Goes back to the start first, so a repeated call replays the sparks from the beginning.
    m_DragonSkillEffect->Rewind();
    m_DragonSkillEffect->Play();
}

void TobbleAnimator::PlaySkillSound() {
    AudioPlayer::Instance().PlayEffect("Sounds/Effect/TobbleSkill");
}

Ref<SpriteAnimator> TobbleAnimator::ShowExtraEffectAnimation(const std::string& clip, bool autoDestroy) {
    Node& node = Util::CreatePrefab("Effect/CharacterEffect/AttachedEffect", GetNode());
    const auto effect = node.GetComponentInChildren<SpriteAnimator>();
    effect->SetDestroyOnComplete(autoDestroy);
    effect->Play(clip);
    return effect;
}
