#pragma once

#include <string>

struct HeroCode;

/// The sounds of one fighter. A leader has its own; the others share those of a voice.
struct VoiceClips {
    std::string attack;
    std::string hit;
    std::string die;

    /// A clip that is missing is logged and left empty.
    static VoiceClips Of(const HeroCode& hero, int costume = 0);
};
