#include "engine/skeleton/Tracks.h"

namespace engine {
namespace {

// Frame times do not add up exactly; an animation this near its end has reached it.
constexpr double kSlack = 1e-5;

} // namespace

void Tracks::set(int track, const Animation& animation, bool loop)
{
    keepPose();
    tracks_[track] = {Entry{&animation, loop}};
    lastStarted_ = &animation;
    entriesChanged_ = true;
}

void Tracks::add(int track, const Animation& animation, bool loop, float delay)
{
    if (!current(track))
        return set(track, animation, loop);
    const Entry& before = tracks_[track].back();
    double end = before.animation->duration;
    if (before.loop && end > 0)
        end *= std::floor(before.time / end) + 1;
    tracks_[track].push_back({&animation, loop, std::max(delay > 0 ? delay : end, before.time)});
}

void Tracks::clearAll()
{
    keepPose();
    tracks_.clear();
}

void Tracks::advance(double seconds)
{
    for (auto& [track, queue] : tracks_) {
        queue.front().time += seconds;
        retireFinished(queue);
        timePassed_ = true;
    }
    std::erase_if(tracks_, [](const auto& track) { return track.second.empty(); });
}

// An entry leaves its last pose behind, and the time it has run over goes to the next.
void Tracks::retireFinished(Queue& queue)
{
    while (!queue.empty()) {
        const Entry playing = queue.front();
        const bool isLast = queue.size() == 1;
        const double duration = playing.animation->duration;
        const double end = isLast ? duration : queue[1].startsAfter;
        if ((isLast && playing.loop) || playing.time + kSlack < end)
            return;
        apply(playing, end);
        queue.pop_front();
        if (!isLast) {
            queue.front().time = std::max(0.0, playing.time - end);
            lastStarted_ = queue.front().animation;
        }
    }
}

const Animation* Tracks::current(int track) const
{
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.front().animation;
}

const Animation* Tracks::shown() const
{
    return tracks_.empty() ? lastStarted_ : tracks_.rbegin()->second.front().animation;
}

bool Tracks::hasQueued(int track) const
{
    return current(track) && tracks_.at(track).size() > 1;
}

Pose& Tracks::pose()
{
    if (timePassed_ || entriesChanged_)
        applyAll();
    return pose_;
}

void Tracks::resetPose()
{
    pose_.reset();
    timePassed_ = false;
    entriesChanged_ = true;
}

// What has played so far must be in the pose before it leaves its track.
void Tracks::keepPose()
{
    if (timePassed_)
        applyAll();
}

// The moment at which one cycle of a loop ends and the next begins belongs to the first.
void Tracks::apply(const Entry& entry, double time)
{
    const Animation* animation = entry.animation;
    if (const double duration = animation->duration; entry.loop && duration > 0 && time > duration) {
        const auto cycle = static_cast<long>((time - kSlack) / duration);
        time -= static_cast<double>(cycle) * duration;
        const auto between = data_.animations.find(animation->name + ".between");
        if (cycle % 2 == 1 && between != data_.animations.end())
            animation = &between->second;
    }
    pose_.apply(*animation, static_cast<float>(time));
}

void Tracks::applyAll()
{
    for (const auto& [track, queue] : tracks_)
        apply(queue.front(), queue.front().time);
    timePassed_ = false;
    entriesChanged_ = false;
}

} // namespace engine
