#pragma once

#include "engine/scene/Component.h"

class CircleProgress;
class Label;

/// The potential of a hero or an item: a number inside two rings, the paler of which shows its rarity's base.
class PotenProgress : public Component {
public:
    /// Fills both rings from nothing; at once while hidden.
    void SetPoten(int potential, int rarity);
    void ShowAtOnce(int potential, int rarity);

    void Bind(Binder& layout) override;

    Ref<Label> m_PotenLabel;

private:
    Routine ShowPotenProcess(float basePoten, float potenValue);
    void Fill(float base, float value);

    Ref<CircleProgress> m_PotenBaseProgress;
    Ref<CircleProgress> m_PotenValueProgress;
};
