#pragma once

#include <map>
#include <string>
#include <vector>

/// Sounds that share a volume and stop together. Without an audio device it keeps its state and stays silent.
class AudioChannel {
public:
    AudioChannel() = default;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel() { Stop(); }

    /// Until this is called nothing is heard; a machine without a device only logs a warning.
    static void OpenDevice();
    static void CloseDevice();
    /// Clips are named by their path in the built sound folder, such as "Sounds/Item/Blizzard".
    static bool HasClip(const std::string& clip);

    /// How many times each clip has been asked to play over the others, heard or not, for tests that listen without a
    /// device.
    static const std::map<std::string, int>& OneShotsAsked();

    /// Plays over whatever is playing.
    void PlayOneShot(const std::string& clip);
    /// Streams the clip round and round. Only one channel can loop at a time.
    void PlayLoop(const std::string& clip);
    void Stop();

    float Volume() const { return m_fVolume; }
    void SetVolume(float volume);
    const std::string& LoopingClip() const { return m_strLoop; }

private:
    std::vector<int> Voices() const;

    float m_fVolume = 1;
    std::string m_strLoop;
};
