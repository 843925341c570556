#pragma once

#include <filesystem>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

class Mp3Stream;

// The sound device: numbered channels that each play one file.
class Speaker {
public:
    // Null, with the reason logged, when there is no device.
    static std::unique_ptr<Speaker> open(int channels);
    // The device must be open; use open().
    explicit Speaker(int channels);
    ~Speaker();

    // In place of what the channel was playing. Throws AssetError.
    void play(int channel, const std::filesystem::path& file, bool loop);
    void stop(int channel);
    void setPaused(int channel, bool paused);
    void setVolume(int channel, float volume);
    // A paused channel is busy.
    bool isBusy(int channel) const;

private:
    // Every channel loops this silence, and its stream writes over it on the device's thread.
    std::vector<unsigned char> silence_;
    Mix_Chunk* carrier_;
    std::vector<std::unique_ptr<Mp3Stream>> streams_;
};

} // namespace engine
