/*
 * Polls the player record and keeps one label in step with it. UpdateProcess calls UpdateLabel,
 * which sends counted types through SetNumber and writes the level or the clock straight to the
 * label. A changed number starts UpdateEffectProcess, which counts, swells and tints the label,
 * then restores it. The two routines share m_bUpdating: while it is set, polling skips the label,
 * so a count is not disturbed halfway.
 */
#include "shell/widgets/GameDataLabel.h"

#include "data/SessionData.h"
#include "data/Util.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(GameDataLabel);

namespace {

constexpr float kPollSeconds = 0.2f;
constexpr float kStepSeconds = 0.02f;
constexpr int kMostSteps = 50;
constexpr float kSwell = 1.6f;
constexpr float kSwellRate = 6;
constexpr float kShrinkRate = 12;
constexpr float kCloseEnough = 0.03f;
constexpr Color kGainColor = Color::FromBytes(103, 240, 255);
constexpr Color kLossColor = Color::FromBytes(255, 120, 177);

/// Returns whether the node has arrived.
bool ScaleTowards(Node& node, Vec2 scale, float rate) {
    // Covers a share of the remaining way on each call, so the node slows down as it nears the
    // scale and needs kCloseEnough to count as arrived.
    node.SetScale(Lerp(node.Scale(), scale, Time::Delta() * rate));
    return Distance(node.Scale(), scale) < kCloseEnough;
}

}  // namespace

void GameDataLabel::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_GameDataType);
}

void GameDataLabel::Awake() {
    m_hLabel = GetNode().GetComponentInChildren<Label>();
    // Read before any count tints or swells the label, because RestoreLook goes back to these
    // values.
    m_BaseColor = m_hLabel->GetColor();
    m_BaseScale = m_hLabel->GetNode().Scale();
}

void GameDataLabel::OnEnable() {
    m_bFirstUpdate = true;
    RestoreLook();
    // A count cut short by the hide must not stay on the label.
    if (m_bNumberLabel) SetNumber_Direct(m_nCurrentNumber);
    RestartRoutine(&GameDataLabel::UpdateProcess);
}

void GameDataLabel::RestoreLook() {
    // A count that was cut short leaves this flag set, and polling would then skip the label for
    // good.
    m_bUpdating = false;
    m_hLabel->SetColor(m_BaseColor);
    m_hLabel->GetNode().SetScale(m_BaseScale);
}

Routine GameDataLabel::UpdateProcess() {
    while (true) {
        // A change that comes in during a count is not lost: the first poll after the count
        // compares the record with the shown number again.
        if (!m_bUpdating && SessionData::Instance().m_bIsLogin) UpdateLabel();
        co_await Seconds(kPollSeconds);
    }
}

// The pointer leads into the record passed in, so it must not outlive that record.
const Text* GameDataLabel::NumberOf(eGameDataType type, const CPlayerInfoResultData_PlayerInfo& player) {
    switch (type) {
        case eGameDataType::CASH: return &player.pl_cash;
        case eGameDataType::COIN: return &player.pl_coin;
        case eGameDataType::STRENGTH: return &player.pl_strength;
        case eGameDataType::STONE: return &player.pl_stone;
        case eGameDataType::LEVELUP_STONE: return &player.pl_levelup_stone;
        case eGameDataType::LEVEL:
        case eGameDataType::STRENGTH_TIME:
        case eGameDataType::NONE: return nullptr;
    }
    return nullptr;
}

std::optional<std::string> GameDataLabel::Reading(eGameDataType type, const CPlayerInfoResultData_PlayerInfo& player) {
    if (type == eGameDataType::LEVEL) return "Lv." + player.pl_level.Str();
    const Text* number = NumberOf(type, player);
    // The clock and NONE have no field and end here; the level was answered above.
    if (!number || number->IsNull()) return std::nullopt;
    return Util::ToUnit(Util::ToLong(*number, -1));
}

void GameDataLabel::UpdateLabel() {
    SessionData& session = SessionData::Instance();
    const auto& player = session.PLAYER_INFO;
    if (!player) return;
    if (const Text* number = NumberOf(m_GameDataType, *player)) return SetNumber(*number);
    if (m_GameDataType == eGameDataType::STRENGTH_TIME) return m_hLabel->SetText(session.GetStrengthDateTime());
    if (const std::optional<std::string> reading = Reading(m_GameDataType, *player)) m_hLabel->SetText(*reading);
}

void GameDataLabel::SetNumber(const Text& text) {
    // A null field leaves the label as it is.
    if (text.IsNull()) return;
    m_bNumberLabel = true;
    const int64_t value = Util::ToLong(text, -1);
    // The first change after the label is shown again is not counted, even when the shown value stayed put.
    if (value == m_nCurrentNumber) return;
    // Going from 100 to 150 leaves 100 in m_nOldNumber and 150 in m_nCurrentNumber, the two ends
    // of the count.
    m_nOldNumber = std::exchange(m_nCurrentNumber, value);
    // Without this a new label would count up from its initial -999.
    if (std::exchange(m_bFirstUpdate, false)) return SetNumber_Direct(value);
    RestartRoutine(&GameDataLabel::UpdateEffectProcess);
}

void GameDataLabel::SetNumber_Direct(int64_t value) {
    m_hLabel->SetText(Util::ToUnit(value));
}

Routine GameDataLabel::UpdateEffectProcess() {
    m_bUpdating = true;
    m_hLabel->GetNode().SetScale(m_BaseScale);
    m_hLabel->SetColor(m_nCurrentNumber < m_nOldNumber ? kLossColor : kGainColor);

    // A swell that runs out of steps shrinks back with the count where it got to, and the end puts it right.
    float shown = m_nOldNumber;
    for (int step = 0; step < kMostSteps; ++step) {
        shown = Lerp<float>(shown, m_nCurrentNumber, Time::Delta() * kSwellRate);
        // A frame of 0.0625 s covers 0.375 of the gap, so 100 on its way to 150 becomes 118.75 and
        // is shown as 119.
        SetNumber_Direct(ToInt64(std::ceil(shown)));
        // The swell sets the length of the count: once the label is near 1.6 times its size, the
        // number jumps to its final value.
        if (ScaleTowards(m_hLabel->GetNode(), m_BaseScale * kSwell, kSwellRate)) {
            SetNumber_Direct(m_nCurrentNumber);
            break;
        }
        co_await Seconds(kStepSeconds);
    }

    for (int step = 0; step < kMostSteps; ++step) {
        if (ScaleTowards(m_hLabel->GetNode(), m_BaseScale, kShrinkRate)) break;
        co_await Seconds(kStepSeconds);
    }
    SetNumber_Direct(m_nCurrentNumber);
    // Comes last, since it clears m_bUpdating and so lets polling write to the label again.
    RestoreLook();
}
