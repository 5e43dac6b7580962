#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;
struct SkillCode;

/// One line of a hero's skills, greyed until the hero has unlocked it.
class SkillLabelObject : public Component {
public:
    using OnClick = std::function<void(SkillLabelObject&)>;

    /// Indexes 1 to 3 unlock by grade, 4 and 5 by soul. With serial 0 the line is always lit.
    void SetSkillCode(int skillCode, const Text& value, int heroCode, int64_t heroSid, int skillIndex, OnClick onClick);
    void SetEnable(bool enable);
    /// The skill's name and description, in bright colours.
    const std::string& GetSkillString() const { return m_strSkillText; }
    void OnClickSkillLabel();

    void Bind(Binder& layout) override;

    Shared<SkillCode> m_SkillCode;
    /// The line under the name, which says when the skill unlocks.
    Ref<Label> m_SkillDesc;

private:
    Ref<Sprite> m_SkillIcon;
    Ref<Label> m_SkillName;
    Ref<Sprite> m_Border;
    std::string m_strSkillText;
    OnClick m_Delegate;
};
