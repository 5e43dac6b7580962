#pragma once

#include "shell/widgets/ScrollList.h"

class Label;

/// A page of one long text, which follows the end of the text as it grows.
class TextScroller : public ScrollList {
public:
    void Bind(Binder& layout) override;

    Ref<Label> m_TextLabel;

private:
    void Update() override;

    float m_fTextHeight = 0;
};
