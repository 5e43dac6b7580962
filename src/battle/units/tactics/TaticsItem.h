#pragma once

#include <functional>
#include <string>

#include "battle/units/tactics/TaticsEffect.h"
#include "engine/scene/Component.h"

class Label;

/// A row that words one tactic, in a colour that tells how well it was rolled.
class TaticsItem : public Component {
public:
    void SetTaticsOption(const TaticsEffect& tactic);
    /// The callback is given the tactic's slot.
    void SetDeleteEvent(std::function<void(int)> onDelete) { m_hDeleteDelegate = std::move(onDelete); }
    void OnDelete();

    /// The name of a class (type 1) or of a damage channel (type 2).
    static std::string GetParam(int type, int value);
    static std::string GetColorCode(float value, int min, int max);

    void Bind(Binder& layout) override;

    Ref<Label> m_Desc;

private:
    TaticsEffect m_hTaticsData;
    std::function<void(int)> m_hDeleteDelegate;
};
