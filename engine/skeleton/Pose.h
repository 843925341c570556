#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// How one figure stands. An animation changes only what it has keys for; the rest stays as it was left.
class Pose {
public:
    struct Bone {
        Placement own;
        Transform toSkeleton;
        Vec2 totalScale;
    };
    struct Slot {
        int attachment = kNone;
        Values colour{};
    };

    explicit Pose(const SkeletonData& data);

    void reset();
    void apply(const Animation& animation, float time);

    // In the order of the data's bones and slots.
    const std::vector<Bone>& bones();
    const std::vector<Slot>& slots() const { return slots_; }

private:
    void set(const Timeline& timeline, const Values& values);

    const SkeletonData& data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    bool bonesMoved_ = true;
};

} // namespace engine
