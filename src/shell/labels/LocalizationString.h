#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// Fills the label of its node with a string that needs more than the `text` attribute: arguments, a prefix, a tail.
class LocalizationString : public Component {
public:
    void Bind(Binder& layout) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string LocalizedText() const;

    /// A string id, or "@" and the code of the consumable whose name is wanted.
    std::string m_STRING_ID;
    std::string m_STRING_PARAM1;
    std::string m_STRING_PARAM2;
    std::string m_STRING_PRE;
    std::string m_STRING_TAIL;
    /// Keeps a label that sizes itself to the height it started with, by making its letters smaller.
    bool m_OverflowToShrink = false;

    Ref<Label> m_hLabel;
    int m_nStartHeight = 0;
};
