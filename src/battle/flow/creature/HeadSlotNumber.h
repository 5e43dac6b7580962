#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct TobbleCommand;

/// The mark over a unit that will act this turn: its place in the order, on one badge for each of its commands.
class HeadSlotNumber : public Component {
public:
    void SetNumber(int number, const TobbleCommand& command);
    void Clear();

    void Bind(Binder& layout) override;

private:
    Ref<Label> m_TextMesh;
    std::vector<Ref<Sprite>> m_BackList;
    int m_nTurnCount = 0;
};
