/*
 * Plays MP3 streams through SDL_mixer. Each playing channel repeats a silent chunk for ever, and
 * an effect callback overwrites each buffer with decoded samples. The mixer therefore never sees a
 * sound end, and the stream is asked instead. Opening starts SDL's audio and then the device; the
 * speaker's destructor takes them down in reverse.
 */
#include "engine/audio/Speaker.h"

#include "engine/audio/Mp3Stream.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr int kFramesPerBuffer = 1024;

// Runs on the device's thread. Past the end of the sound the buffer is left alone, so the silence
// is heard.
void readStream(int /*channel*/, void* samples, int bytes, void* stream)
{
    static_cast<Mp3Stream*>(stream)->read(samples, bytes);
}

class DeviceSpeaker final : public Speaker {
public:
    // The device must be open.
    explicit DeviceSpeaker(int channels);
    ~DeviceSpeaker() override;
    DeviceSpeaker(const DeviceSpeaker&) = delete;
    DeviceSpeaker& operator=(const DeviceSpeaker&) = delete;

    void play(int channel, const std::filesystem::path& file, bool loop) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;
    void setVolume(int channel, float volume) override;
    bool isBusy(int channel) const override;

private:
    // Every channel loops this silence, and its stream writes over it on the device's thread.
    std::vector<unsigned char> silence_;
    Mix_Chunk* carrier_;
    std::vector<std::unique_ptr<Mp3Stream>> streams_;
};

// The silence is 1024 frames of 2 channels and 2 bytes, 4096 zero bytes. Mix_QuickLoad_RAW does
// not copy them, so silence_ must be initialised before carrier_ and keep its storage while the
// chunk is in use.
DeviceSpeaker::DeviceSpeaker(int channels)
    : silence_(kFramesPerBuffer * Mp3Stream::kChannels * sizeof(Sint16)),
      carrier_(Mix_QuickLoad_RAW(silence_.data(), silence_.size())), streams_(channels)
{
    Mix_AllocateChannels(channels);
}

DeviceSpeaker::~DeviceSpeaker()
{
    // Ends the callbacks before the chunk goes and before the streams are destroyed, which happens
    // after this body.
    Mix_HaltChannel(-1);
    Mix_FreeChunk(carrier_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceSpeaker::play(int channel, const std::filesystem::path& file, bool loop)
{
    // The callback must let go of the old stream before it is replaced. If the new file throws,
    // the channel stays stopped and empty.
    stop(channel);
    streams_[channel] = std::make_unique<Mp3Stream>(file, loop);
    // Registered before playing so that the first buffer already carries the sound. Halting a
    // channel drops its effects, so this is done for each play.
    Mix_RegisterEffect(channel, readStream, nullptr, streams_[channel].get());
    Mix_PlayChannel(channel, carrier_, -1);
}

void DeviceSpeaker::stop(int channel)
{
    if (!streams_[channel])
        return;
    Mix_HaltChannel(channel); // once this returns, the device's thread has let go of the stream
    streams_[channel].reset();
}

void DeviceSpeaker::setPaused(int channel, bool paused)
{
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void DeviceSpeaker::setVolume(int channel, float volume)
{
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64. Mix_Volume takes a negative number as a question, so
    // the volume must not be below 0.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool DeviceSpeaker::isBusy(int channel) const
{
    // A finished stream is kept until the channel is stopped or played again.
    return streams_[channel] && !streams_[channel]->finished();
}

} // namespace

std::unique_ptr<Speaker> Speaker::open(int channels)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // signals are the host's business
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no change of format, so the callback's buffers match what Mp3Stream
    // writes.
    if (started && Mix_OpenAudioDevice(Mp3Stream::kRate, Mp3Stream::kFormat, Mp3Stream::kChannels,
                                       kFramesPerBuffer, nullptr, 0) == 0)
        return std::make_unique<DeviceSpeaker>(channels);
    // Logged before the shutdown below, which could replace SDL's error text.
    logLine("There is no sound device, so the game is silent: %s", SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace engine
