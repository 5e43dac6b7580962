/*
 * Shows the costumes of one hero one after another, each with an idle animation and a sparkle, and
 * adds a finale effect to the last. Releasing S restarts the routine from its lead-in, so a parade
 * under way begins again.
 */
#include "screens/heroes/detail/PromotionView.h"

#include "data/SessionData.h"
#include "engine/animation/SpriteAnimator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/layout/Binder.h"

REGISTER_COMPONENT(PromotionView);

namespace {

constexpr float kLeadIn = 1;
constexpr float kCostumeTime = 0.6f;
constexpr float kFirstCostumePause = 2;
constexpr Vec2 kFinaleOffset{0, 60};

}  // namespace

void PromotionView::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Animator, m_Effect, m_nCharacterCode);
}

void PromotionView::Update() {
    if (Input::WasKeyReleased(Key::S)) RestartRoutine(&PromotionView::ShowCharacterRolling);
}

Routine PromotionView::ShowCharacterRolling() {
    co_await Seconds(kLeadIn);
    SessionData::Instance().LoadAllTextAssets();
    const Shared<HeroCode> row = SessionData::Instance().GetHeroCode(m_nCharacterCode);
    // A missing row counts as zero costumes, which also keeps the loop from reading the row when
    // it is null.
    const int costumes = row ? Util::ToInt(row->hr_costume_enable, 0) : 0;

    for (int costume = 1; costume <= costumes; ++costume) {
        const std::string library = SessionData::GetCharacterPrefabPath(row->hr_type_e(), m_nCharacterCode, costume);
        Log::Info("{}", library);
        m_Animator->SetLibrary(library);
        m_Animator->SetActive(true);
        m_Animator->Play("Idle_Down");
        if (costume == costumes) {
            Util::CreatePrefab("Effect/BuildingLevelUpEffect", GetNode(),
                               m_Animator->GetNode().Position() + kFinaleOffset);
        }
        Sparkle();
        // The first costume stays for 2.6 seconds, each later one for 0.6.
        co_await Seconds(costume == 1 ? kCostumeTime + kFirstCostumePause : kCostumeTime);
    }
}

void PromotionView::Sparkle() {
    m_Effect->SetActive(true);
    m_Effect->PlayFrom("SkillPoint", 0);
    // Hides the effect when its animation completes; the next costume shows it again.
    m_Effect->SetOnComplete([this](const std::string&) { m_Effect->SetActive(false); });
}
