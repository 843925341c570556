/*
 * Plays music on one channel and effects on the 48 below it, through a speaker that may be null.
 * The effects table records which id, file and loop flag each channel holds; the speaker is asked
 * only whether a sound still runs. Starting an effect frees channels whose sound has ended, picks
 * one, stops it, starts the file and only then fills in the table. Both volumes are kept here, so
 * they can be set and read back without a speaker.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/ClockedSpeaker.h"
#include "engine/base/Assets.h"
#include "engine/base/Host.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kEffectChannels = 48;
constexpr int kMusicChannel = kEffectChannels;

struct Effect {
    SoundId id = 0; // 0 on a free channel
    std::string file;
    bool loop = false;
};

// Null also when a real device fails to open: the clocked speaker serves only a host that says it
// has no speaker.
std::unique_ptr<Speaker> openSpeaker(int channels)
{
    if (host().hasSpeaker())
        return Speaker::open(channels);
    return host().timesSounds() ? std::make_unique<ClockedSpeaker>(channels) : nullptr;
}

// Written so that NaN fails the comparison and gives 0; 1.5 gives 1 and -0.2 gives 0.
float validVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

} // namespace

struct Audio::Mixer {
    std::unique_ptr<Speaker> speaker = openSpeaker(kEffectChannels + 1);
    std::array<Effect, kEffectChannels> effects; // by channel
    SoundId lastId = 0;
    float musicVolume = 1;
    float effectsVolume = 1;

    // The file is looked for even without a speaker, so a missing one is reported either way. Only
    // AssetError is caught; it gives false once reported.
    bool start(int channel, const std::string& file, bool loop)
    {
        try {
            const auto path = assetPath(file);
            std::error_code error;
            // A folder sets no error code, hence the fixed text for that case.
            if (!std::filesystem::is_regular_file(path, error))
                throw AssetError(error ? error.message() : "it is not a file");
            if (speaker)
                speaker->play(channel, path, loop);
        } catch (const AssetError& error) {
            reportBadAsset(file, error.what());
            return false;
        }
        host().soundStarted(file);
        return true;
    }

    void stopEffectOn(int channel)
    {
        effects[channel] = {};
        if (speaker)
            speaker->stop(channel);
    }

    // Without a speaker nothing is busy, so one-shot effects are freed at once while loops stay
    // until stopped.
    void releaseFinishedEffects()
    {
        for (int channel = 0; channel < kEffectChannels; ++channel)
            if (!effects[channel].loop && !(speaker && speaker->isBusy(channel)))
                stopEffectOn(channel);
    }

    // A free one; failing that, the oldest effect gives way, and a loop only if there is nothing else.
    int channelForEffect() const
    {
        // Pairs compare the loop flag first, then the id. Among (false, 7), (true, 3) and (false,
        // 5) the last gives way; a free channel is (false, 0) and comes before them all.
        const auto claim = [](const Effect& effect) { return std::pair(effect.loop, effect.id); };
        return static_cast<int>(std::ranges::min_element(effects, {}, claim) - effects.begin());
    }

    void setPaused(int first, int count, bool paused) const
    {
        for (int channel = first; speaker && channel < first + count; ++channel)
            speaker->setPaused(channel, paused);
    }

    void applyVolumes() const
    {
        for (int channel = 0; speaker && channel <= kMusicChannel; ++channel)
            speaker->setVolume(channel, channel == kMusicChannel ? musicVolume : effectsVolume);
    }
};

Audio::Audio() : mixer_(std::make_unique<Mixer>()) {}

Audio::~Audio() = default;

void Audio::playMusic(const std::string& file)
{
    stopMusic();
    // The old music has already stopped, so a file that cannot be used leaves silence.
    mixer_->start(kMusicChannel, file, true);
}

void Audio::stopMusic()
{
    if (mixer_->speaker)
        mixer_->speaker->stop(kMusicChannel);
}

void Audio::pauseMusic()
{
    mixer_->setPaused(kMusicChannel, 1, true);
}

void Audio::resumeMusic()
{
    mixer_->setPaused(kMusicChannel, 1, false);
}

void Audio::setMusicVolume(float volume)
{
    mixer_->musicVolume = validVolume(volume);
    mixer_->applyVolumes();
}

float Audio::musicVolume() const
{
    return mixer_->musicVolume;
}

SoundId Audio::playEffect(const std::string& file, bool loop)
{
    // Must come before the choice: an ended effect would otherwise keep its id, and an older one
    // still playing could be cut off in its place.
    mixer_->releaseFinishedEffects();
    const int channel = mixer_->channelForEffect();
    mixer_->stopEffectOn(channel);
    // The entry was cleared by the stop above, so a failed start leaves the channel free.
    if (!mixer_->start(channel, file, loop))
        return 0;
    mixer_->effects[channel] = {++mixer_->lastId, file, loop};
    return mixer_->lastId;
}

void Audio::stopEffect(SoundId id)
{
    // Id 0 matches only free channels, where there is nothing to stop.
    for (int channel = 0; channel < kEffectChannels; ++channel)
        if (mixer_->effects[channel].id == id)
            mixer_->stopEffectOn(channel);
}

void Audio::stopAllEffects()
{
    for (int channel = 0; channel < kEffectChannels; ++channel)
        mixer_->stopEffectOn(channel);
}

void Audio::pauseAllEffects()
{
    // A paused channel counts as busy, so an effect that had already ended would hold its channel
    // until resumed.
    mixer_->releaseFinishedEffects();
    mixer_->setPaused(0, kEffectChannels, true);
}

void Audio::resumeAllEffects()
{
    mixer_->setPaused(0, kEffectChannels, false);
}

void Audio::setEffectsVolume(float volume)
{
    mixer_->effectsVolume = validVolume(volume);
    mixer_->applyVolumes();
}

float Audio::effectsVolume() const
{
    return mixer_->effectsVolume;
}

std::vector<std::string> Audio::loopingEffects() const
{
    std::vector<std::string> files;
    for (const Effect& effect : mixer_->effects)
        if (effect.loop)
            files.push_back(effect.file);
    return files;
}

std::vector<std::string> Audio::playingEffects() const
{
    std::vector<std::string> files;
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        const Effect& effect = mixer_->effects[channel];
        // A loop counts without asking the speaker. For the rest, the busy check leaves out
        // effects that have ended but whose entries are not yet released.
        if (effect.loop || (effect.id != 0 && mixer_->speaker && mixer_->speaker->isBusy(channel)))
            files.push_back(effect.file);
    }
    return files;
}

} // namespace engine
