#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/draw/Material.h"
#include "engine/draw/Picture.h"

/// What an emitter throws out and how it flies; docs/animation.md describes each value.
struct ParticleStyle {
    /// Each particle draws its own value between the two ends.
    struct Range {
        float from = 0;
        float to = 0;
    };

    std::vector<PicturePtr> pictures;
    std::vector<Color> colors{Color::White};
    Color endTint;
    Material material = Material::Normal;

    float delay = 0;
    float duration = 1;
    bool loops = false;
    bool prewarms = false;
    int burst = 0;
    float rate = 0;
    Vec2 area;
    /// Columns and rows that the picture breaks into; zero for ordinary particles.
    Vec2 shards;

    Range life{1, 1};
    Range startSize{16, 16};
    float endScale = 1;
    float fadeIn = 0;
    float fadeOut = 0.3f;

    Range speed;
    Range direction{0, 360};
    Range angle;
    Range spin;
    bool pointsAhead = false;
    float gravity = 0;
    float drag = 0;
};
