#pragma once

#include <string>

#include "engine/scene/Component.h"

class Sprite;

/// A strip of stars, drawn as one tiled sprite that shrinks to stay inside its element.
class StarArea : public Component {
public:
    /// A `sprite` that is not empty replaces the star.
    void SetStar(int count, const std::string& sprite = {});
    /// The stars drawn, or `kTenOrMore` for the sign that stands in for ten or more.
    int ShownCount() const;
    static constexpr int kTenOrMore = -1;

    void Bind(Binder& layout) override;

    /// The width of one star where there is room for it.
    float m_nAreaSize = 35;

private:
    Ref<Sprite> m_StarSprite;
    /// Stands in for ten stars or more.
    Ref<Sprite> m_Star10Sprite;
};
