#pragma once

#include "engine/skeleton/Pose.h"

#include <deque>

namespace engine {

// The animations a figure plays and has queued; higher tracks play over lower ones. Time passing costs next
// to nothing: the pose is worked out only when it is asked for, or when an animation leaves its track.
// A loop of "Name" shows "Name.between" on every second cycle, if the skeleton has that: a figure can then
// breathe in each cycle without blinking in each.
class Tracks {
public:
    explicit Tracks(const SkeletonData& data) : data_(data), pose_(data) {}

    void set(int track, const Animation& animation, bool loop);
    void add(int track, const Animation& animation, bool loop, float delay);
    void clearAll();
    void advance(double seconds);

    // Null for an empty track.
    const Animation* current(int track) const;
    // What the highest track in use plays, or else what was started last; null before the first.
    const Animation* shown() const;
    bool hasQueued(int track) const;

    Pose& pose();
    void resetPose();

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        double startsAfter = 0; // counted from the start of the entry before it
        double time = 0;
    };
    using Queue = std::deque<Entry>; // the first entry is the one playing

    void apply(const Entry& entry, double time);
    void applyAll();
    void keepPose();
    void retireFinished(Queue& queue);

    const SkeletonData& data_;
    std::map<int, Queue> tracks_; // only those in use
    Pose pose_;
    const Animation* lastStarted_ = nullptr;
    bool timePassed_ = false;     // since the pose was last worked out
    bool entriesChanged_ = false; // likewise
};

} // namespace engine
