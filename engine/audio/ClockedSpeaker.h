#pragma once

#include "engine/audio/Speaker.h"

#include <map>
#include <vector>

namespace engine {

// A speaker without a device: each channel is busy for as long as its sound would play, on the host's clock.
// A host that has no device but wants to know what is still being heard uses it.
class ClockedSpeaker final : public Speaker {
public:
    explicit ClockedSpeaker(int channels);

    void play(int channel, const std::filesystem::path& file, bool loop) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;
    void setVolume(int /*channel*/, float /*volume*/) override {}
    bool isBusy(int channel) const override;

private:
    struct Playing {
        bool busy = false;
        bool loop = false;
        double secondsLeft = 0; // as of `since`, or at the pause
        double since = 0;
        bool paused = false;
    };

    std::vector<Playing> channels_;
    std::map<std::filesystem::path, double> lengths_;
};

} // namespace engine
