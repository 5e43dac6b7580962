#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"

class Label;
struct CPlayerInfoResultData_PlayerInfo;

enum class eGameDataType { NONE, CASH, COIN, STRENGTH, STRENGTH_TIME, LEVEL, STONE, LEVELUP_STONE };

/// Keeps the label on its node showing one value of the player, and counts up or down when that changes.
class GameDataLabel : public Component {
public:
    void Bind(Binder& layout) override;
    /// A change is being counted out.
    bool IsUpdating() const { return m_bUpdating; }
    /// What a label of that type reads once it has caught up with the record; nothing for one that follows the clock.
    static std::optional<std::string> Reading(eGameDataType type, const CPlayerInfoResultData_PlayerInfo& player);

    eGameDataType m_GameDataType = eGameDataType::NONE;

private:
    void Awake() override;
    void OnEnable() override;

    /// The field of the record that a counted type follows; none for the level and the clock.
    static const Text* NumberOf(eGameDataType type, const CPlayerInfoResultData_PlayerInfo& player);
    void UpdateLabel();
    void SetNumber(const Text& text);
    void SetNumber_Direct(int64_t value);
    void RestoreLook();
    Routine UpdateProcess();
    Routine UpdateEffectProcess();

    Ref<Label> m_hLabel;
    /// The next number is shown without counting.
    bool m_bFirstUpdate = true;
    /// The label has shown a number.
    bool m_bNumberLabel = false;
    bool m_bUpdating = false;
    int64_t m_nOldNumber = 0;
    /// What the label shows, or counts towards.
    int64_t m_nCurrentNumber = -999;
    Color m_BaseColor;
    Vec2 m_BaseScale;
};
