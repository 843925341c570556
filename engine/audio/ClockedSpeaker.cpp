/*
 * Keeps time for sounds instead of playing them: a start time and the seconds left are enough to
 * tell whether a channel is busy.
 */
#include "engine/audio/ClockedSpeaker.h"

#include "engine/audio/Mp3Stream.h"
#include "engine/base/Host.h"

namespace engine {

ClockedSpeaker::ClockedSpeaker(int channels) : channels_(channels) {}

void ClockedSpeaker::play(int channel, const std::filesystem::path& file, bool loop)
{
    // Measuring scans the file, so each path is measured once. If that throws, the channel is
    // unchanged.
    auto length = lengths_.find(file);
    if (length == lengths_.end())
        length = lengths_.emplace(file, Mp3Stream::secondsOf(file)).first;
    channels_[channel] = {.busy = true, .loop = loop, .secondsLeft = length->second, .since = host().now()};
}

void ClockedSpeaker::stop(int channel)
{
    channels_[channel] = {};
}

void ClockedSpeaker::setPaused(int channel, bool paused)
{
    Playing& playing = channels_[channel];
    // A second pause in a row would subtract the same time again.
    if (!playing.busy || playing.paused == paused)
        return;
    const double now = host().now();
    // A 5 second sound paused after 2 keeps 3, counted afresh from the resume.
    if (paused)
        playing.secondsLeft -= now - playing.since;
    playing.since = now;
    playing.paused = paused;
}

bool ClockedSpeaker::isBusy(int channel) const
{
    const Playing& playing = channels_[channel];
    if (!playing.busy || playing.loop || playing.paused)
        return playing.busy;
    return host().now() - playing.since < playing.secondsLeft;
}

} // namespace engine
