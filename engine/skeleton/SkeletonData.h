#pragma once

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Atlas.h"

#include <optional>

namespace engine {

// Where something is in its parent's space.
struct Placement {
    Vec2 position;
    float rotation = 0; // anticlockwise
    Vec2 scale{1, 1};

    Transform transform() const { return Transform::placing(position, -rotation, scale); }
};

// An index that points at nothing.
constexpr int kNone = -1;

struct BoneData {
    std::string name;
    int parent = kNone; // always an earlier bone
    Placement setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Values colour{1, 1, 1, 1};
    int attachment = kNone;
};

struct Attachment {
    AtlasRegion region;
    Rect shape; // centred on the origin
    Transform toBone;
};

// Each pairing of a slot and an attachment name has a number; a skin gives some of them a picture.
using Skin = std::map<int, Attachment>;

struct SkeletonData {
    std::string name;
    std::vector<std::string> pages; // the picture files that regions point into
    std::vector<BoneData> bones;
    std::vector<SlotData> slots; // in drawing order
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;
};

// The index of the bone or slot called `name`, or kNone.
template <class Part>
int indexOf(const std::vector<Part>& parts, const std::string& name)
{
    const auto part = std::ranges::find(parts, name, &Part::name);
    return part == parts.end() ? kNone : static_cast<int>(part - parts.begin());
}

// Reads the text of a skeleton file, with every length multiplied by `scale`. Throws what is wrong with it.
SkeletonData readSkeleton(const std::string& text, const Atlas& atlas, float scale);

} // namespace engine
