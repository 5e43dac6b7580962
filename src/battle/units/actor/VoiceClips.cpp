/*
 * Finds a hero's attack, hit and death sounds, and leaves a path empty, with an error in the log,
 * where the clip doesn't exist.
 */
#include "battle/units/actor/VoiceClips.h"

#include "battle/units/HeroCodes.h"
#include "data/tables/rows/HeroCode.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/Log.h"

namespace {

constexpr int kLastPlainCostume = 7;

std::string FindClip(const Text& voice, int code, const char* ownSuffix, const char* sharedPrefix) {
    // Code 12 with its own voice gives Character/Character12_1 for an attack; a shared voice ORC
    // gives Monster/MONSTER_ATTACK_ORC.
    const std::string name = voice == "INDIVISUAL" ? fmt::format("Character/Character{}_{}", code, ownSuffix)
                                                   : fmt::format("Monster/MONSTER_{}_{}", sharedPrefix, voice);
    if (AudioChannel::HasClip("Sounds/" + name)) return "Sounds/" + name;
    Log::Error("Sound Load Failed! {}", name);
    return {};
}

}  // namespace

VoiceClips VoiceClips::Of(const HeroCode& hero, int costume) {
    const int code = hero.hr_code_i();
    // From costume 8 on, the death cry is looked up under the other hero's code. That matters for
    // individual voices alone, as shared names leave the code out.
    const bool borrowsDeathCry = code == HeroCodes::kGarrick && costume > kLastPlainCostume;
    return {
        .attack = FindClip(hero.hr_sound_attack, code, "1", "ATTACK"),
        .hit = FindClip(hero.hr_sound_hit, code, "Damage", "HIT"),
        .die = FindClip(hero.hr_sound_die, borrowsDeathCry ? HeroCodes::kMirabel : code, "DIE", "DIE"),
    };
}
