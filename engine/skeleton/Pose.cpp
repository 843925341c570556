/*
 * Keeps the current placement of a figure's bones and the look of its slots, and works out where
 * the bones lie in the skeleton's space when asked. Applying an animation writes local values and
 * marks the bones as moved; the next request combines the transforms, and later ones reuse them
 * until something changes. The pose refers to the skeleton data without owning it, so the data has
 * to outlive it.
 */
#include "engine/skeleton/Pose.h"

namespace engine {

Pose::Pose(const SkeletonData& data) : data_(data), bones_(data.bones.size()), slots_(data.slots.size())
{
    reset();
}

void Pose::reset()
{
    for (std::size_t index = 0; index < bones_.size(); ++index)
        bones_[index].own = data_.bones[index].setup;
    for (std::size_t index = 0; index < slots_.size(); ++index)
        slots_[index] = {data_.slots[index].attachment, data_.slots[index].colour};
    bonesMoved_ = true;
}

void Pose::apply(const Animation& animation, float time)
{
    // A timeline whose first key is still ahead leaves its target alone. front() relies on the
    // reader having refused timelines without keys.
    for (const Timeline& timeline : animation.timelines)
        if (time >= timeline.keys.front().time)
            set(timeline, timeline.at(time));
    bonesMoved_ = true;
}

void Pose::set(const Timeline& timeline, const Values& values)
{
    const int target = timeline.target;
    // Rotation, position and scale start from the setup pose, not the current one, so applying
    // twice does not add up: setup 30 with key 15 gives 45 each time. Attachment and colour
    // replace the old value outright.
    switch (timeline.property) {
    case Timeline::Property::Rotate:
        bones_[target].own.rotation = data_.bones[target].setup.rotation + values[0];
        break;
    case Timeline::Property::Translate:
        bones_[target].own.position = data_.bones[target].setup.position + Vec2{values[0], values[1]};
        break;
    case Timeline::Property::Scale: {
        const Vec2 setup = data_.bones[target].setup.scale;
        bones_[target].own.scale = {setup.x * values[0], setup.y * values[1]};
        break;
    }
    case Timeline::Property::Attachment:
        slots_[target].attachment = static_cast<int>(values[0]);
        break;
    case Timeline::Property::Colour:
        slots_[target].colour = values;
        break;
    }
}

const std::vector<Pose::Bone>& Pose::bones()
{
    // Parents come before their children in the data, so one forward pass finds a parent's
    // transform already finished.
    for (std::size_t index = 0; bonesMoved_ && index < bones_.size(); ++index) {
        Bone& bone = bones_[index];
        bone.toSkeleton = bone.own.transform();
        bone.totalScale = bone.own.scale;
        if (data_.bones[index].parent == kNone)
            continue;
        const Bone& parent = bones_[data_.bones[index].parent];
        bone.toSkeleton = parent.toSkeleton * bone.toSkeleton;
        bone.totalScale = {parent.totalScale.x * bone.own.scale.x, parent.totalScale.y * bone.own.scale.y};
    }
    bonesMoved_ = false;
    return bones_;
}

} // namespace engine
