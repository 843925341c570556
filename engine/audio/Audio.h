#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Never 0 for an effect that started, and never used twice.
using SoundId = std::uint32_t;

// Music and effects, by asset name. Without a speaker it is silent but keeps the same books.
class Audio {
public:
    Audio();
    ~Audio();

    void playMusic(const std::string& file); // loops, in place of any other
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    float musicVolume() const;

    SoundId playEffect(const std::string& file, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const;

    // The files of the looping effects that have not been stopped.
    std::vector<std::string> loopingEffects() const;
    // The files of the effects that are still being heard, looping or not; without a speaker, the loops.
    std::vector<std::string> playingEffects() const;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

// The sound of the running engine.
Audio& audio();

} // namespace engine
