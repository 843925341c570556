#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include <SDL_audio.h>
#include <mpg123.h>

namespace engine {

// An MP3 file decoded a little at a time as it is heard, so that a sound of any length starts at once and
// takes next to no memory.
class Mp3Stream {
public:
    // What read() gives.
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;

    // Throws AssetError.
    Mp3Stream(const std::filesystem::path& file, bool loop);
    // How long the sound lasts once. Throws AssetError.
    static double secondsOf(const std::filesystem::path& file);

    // Writes the next samples; past the end of the sound it leaves `samples` as they are.
    void read(void* samples, int bytes);
    // May be asked while another thread reads.
    bool finished() const { return finished_; }

private:
    void decodeMore();

    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder_;
    std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converted_;
    bool loop_;
    bool passHadSound_ = false;
    bool decodedAll_ = false;
    std::atomic<bool> finished_ = false;
};

} // namespace engine
