/*
 * Plays clips through SDL_mixer on one device shared by all channels. A one-shot takes a free
 * voice and records its channel as the owner, which is how Stop and SetVolume find the voices to
 * act on; loops use the single music stream. `mixer` is null until OpenDevice succeeds and again
 * after CloseDevice, so playback checks it first.
 */
#include "engine/audio/AudioChannel.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/system/Files.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoiceCount = 24;

/// The open device and what has been loaded for it.
struct Mixer {
    // Music and chunks are freed while the device they were loaded for is still open. Null
    // entries, left by failed loads, are accepted by both free calls.
    ~Mixer() {
        Mix_FreeMusic(music);
        for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::map<std::string, Mix_Chunk*> chunks;
    Mix_Music* music = nullptr;
    // The channel that last started a one-shot on each voice. An entry outlasts its sound until
    // the voice is reused; the pointers are only compared, never followed.
    std::array<const AudioChannel*, kVoiceCount> voiceOwners{};
};

std::unique_ptr<Mixer> mixer;
// Kept outside Mixer so that requests are counted without a device.
std::map<std::string, int> oneShotsAsked;

std::string PathOf(const std::string& clip) {
    return Files::ContentFolder() + "/sound/" + clip + ".ogg";
}

// Truncates: 0.3 gives 38 of 128. The clamp also keeps negative values out, which SDL_mixer would
// take as a query and not as a volume.
int ToMixerVolume(float volume) {
    return ToInt32(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

void AudioChannel::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) != 0) {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kVoiceCount);
    mixer = std::make_unique<Mixer>();
}

void AudioChannel::CloseDevice() {
    mixer.reset();
}

bool AudioChannel::HasClip(const std::string& clip) {
    static std::map<std::string, bool> known;
    // The disk is checked once for each clip, so a file added later goes unnoticed.
    const auto [entry, isNew] = known.try_emplace(clip);
    if (isNew) entry->second = Files::Exists(PathOf(clip));
    return entry->second;
}

const std::map<std::string, int>& AudioChannel::OneShotsAsked() {
    return oneShotsAsked;
}

void AudioChannel::PlayOneShot(const std::string& clip) {
    ++oneShotsAsked[clip];
    if (!mixer) return;
    // A reference into the map, so the loaded chunk is cached. A failed load leaves null and is
    // tried again next time.
    Mix_Chunk*& chunk = mixer->chunks[clip];
    if (!chunk) chunk = Mix_LoadWAV(PathOf(clip).c_str());

    // With every voice busy one more would not be heard anyway.
    const int voice = Mix_GroupAvailable(-1);
    if (!chunk || voice < 0) return;
    mixer->voiceOwners[voice] = this;
    // Set before playing, as the voice still has the volume of its previous use.
    Mix_Volume(voice, ToMixerVolume(m_fVolume));
    Mix_PlayChannel(voice, chunk, 0);
}

void AudioChannel::PlayLoop(const std::string& clip) {
    // Recorded before the device check, so LoopingClip answers without a device too.
    m_strLoop = clip;
    if (!mixer) return;
    Mix_FreeMusic(mixer->music);
    mixer->music = Mix_LoadMUS(PathOf(clip).c_str());
    Mix_VolumeMusic(ToMixerVolume(m_fVolume));
    if (mixer->music) Mix_PlayMusic(mixer->music, -1);
}

void AudioChannel::Stop() {
    if (mixer && !m_strLoop.empty()) Mix_HaltMusic();
    m_strLoop.clear();
    for (const int voice : Voices()) Mix_HaltChannel(voice);
}

void AudioChannel::SetVolume(float volume) {
    m_fVolume = volume;
    if (mixer && !m_strLoop.empty()) Mix_VolumeMusic(ToMixerVolume(volume));
    for (const int voice : Voices()) Mix_Volume(voice, ToMixerVolume(volume));
}

std::vector<int> AudioChannel::Voices() const {
    std::vector<int> voices;
    // Without a mixer this ends at once and the list is empty, so a channel may be destroyed after
    // CloseDevice.
    for (int voice = 0; mixer && voice < kVoiceCount; ++voice) {
        if (mixer->voiceOwners[voice] == this) voices.push_back(voice);
    }
    return voices;
}
