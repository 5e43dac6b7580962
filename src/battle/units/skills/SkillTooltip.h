#pragma once

#include <string>

#include "engine/core/Text.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A card over the battle that names a hero and words its three skills.
class SkillTooltip : public Component {
public:
    /// Fills the card; the caller shows it unless this is false, which it is when one of the hero's skills has no row.
    bool ShowSkillTooltip(int heroCode);
    void OnHideTooltip() { SetActive(false); }
    static std::string GetSkillText(const Text& name, const Text& description, const Text& value);

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_TitleLabel;
    Ref<Label> m_DescLabel;
    Ref<Sprite> m_RangeIcon;
};
