/*
 * Words one tactic as a coloured line and reports its slot when the player deletes it.
 * SetTaticsOption keeps a copy of the tactic, fills the pattern of its table row and picks the
 * colour; OnDelete later reads the slot from that copy.
 */
#include "battle/units/tactics/TaticsItem.h"

#include "engine/layout/Binder.h"
#include "engine/widgets/Label.h"
#include "shell/GetString.h"

REGISTER_COMPONENT(TaticsItem);

namespace {

constexpr int kClassValue = 1;
constexpr int kChannelValue = 2;

}  // namespace

void TaticsItem::Bind(Binder& layout) {
    BIND_FIELDS(layout, m_Desc);
    BIND_ACTIONS(layout, OnDelete);
}

void TaticsItem::SetTaticsOption(const TaticsEffect& tactic) {
    m_hTaticsData = tactic;
    const Shared<TaticsCode> row = SessionData::Instance().GetTaticsCode(tactic.nType);
    if (!row) return;

    // A value type other than class or channel gives an empty text, so the pattern's argument
    // positions stay the same for each tactic.
    const std::string value1 = GetParam(Util::ToInt(row->tt_value1_type, -1), tactic.nValue1);
    const std::string value2 = GetParam(Util::ToInt(row->tt_value2_type, -1), tactic.nValue2);
    // Rows marked "Y" show the strength through RATIO_INT, the others through RATIO_DISPLAY.
    const std::string strength = row->tt_floor == "Y" ? ToText(tactic.RATIO_INT()) : ToText(tactic.RATIO_DISPLAY());
    const std::string color =
        GetColorCode(tactic.nValue3, Util::ToInt(row->tt_value3_min, -1), Util::ToInt(row->tt_value3_max, -1));
    m_Desc->SetText(fmt::format("[{}]{}[-]", color, Util::Format(row->tt_name(), value1, value2, strength)));
}

void TaticsItem::OnDelete() {
    Invoke(m_hDeleteDelegate, m_hTaticsData.nIdx);
}

std::string TaticsItem::GetParam(int type, int value) {
    if (type == kClassValue) return GetString("HERO_CLASS_" + ToText(value));
    if (type == kChannelValue) return GetString("ABILITY_TYPE_" + ToText(value));
    return {};
}

std::string TaticsItem::GetColorCode(float value, int min, int max) {
    // The place of the value in its range, in the table's own units: 200 between 100 and 300 gives
    // 0.5 and so "55FF55", while 280 gives 0.9 and "FFFF00".
    const float quality = (value - min) / (max - min);
    if (quality < 0.35f) return "FFFFFF";
    if (quality < 0.6f) return "55FF55";
    if (quality < 0.85f) return "55DDFF";
    return "FFFF00";
}
