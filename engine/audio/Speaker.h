#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// Numbered channels that each play one file: the sound device, or a stand-in for it.
class Speaker {
public:
    // The device; null, with the reason logged, when there is none.
    static std::unique_ptr<Speaker> open(int channels);
    virtual ~Speaker() = default;

    // In place of what the channel was playing. Throws AssetError.
    virtual void play(int channel, const std::filesystem::path& file, bool loop) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    // A paused channel is busy.
    virtual bool isBusy(int channel) const = 0;
};

} // namespace engine
