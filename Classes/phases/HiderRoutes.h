#pragma once

#include "Classes/foundation/SharedState.h"

#include <optional>
#include <vector>

// What each of the four hiders does: her way to her tree, her peeks, and her way back once she is found.
// A negative scale faces left.

enum class PupilView { Front, Side, Back };

// Going to hide and coming out both have these three steps, in this order.
enum class ChainStep { None, MoveforHide, HideWithTree, HideWithTree_IdleFront };

// A place in the scene, or one counted from where the pupil is.
struct Spot {
    Vec2 point;
    bool relative = true;
};

struct Stride {
    float seconds;
    Spot goal;
    std::optional<float> scale = std::nullopt;
    std::optional<int> orderAfter = std::nullopt;
};

// A stretch of a walk that is seen in one view. Without strides the pupil stays standing.
struct Leg {
    ChainStep step;
    PupilView view;
    float scale;
    int order;
    std::vector<Stride> strides{};
    Spot start{};
    float footsteps = 0; // the seconds for which they are heard
};

using HiderWalk = std::vector<Leg>;

struct Peek {
    Vec2 start;
    Vec2 out;
    const char* animation;
    float lean; // degrees clockwise: the step alone would leave her face behind the trunk
};

struct HiderRoute {
    int target; // the number of her popup picture
    float setsOffAfter;
    HiderWalk toHide;
    float firstPeek;
    float peekEvery;
    std::vector<Peek> peeks; // one is drawn at random each time
    HiderWalk toComeOut;
    const char* saysWhenFound = nullptr;
};

// Sweety, Mini, Poko and Mike.
HiderRoute Girl1_Route();
HiderRoute Girl2_Route();
HiderRoute Girl3_Route();
HiderRoute Girl4_Route();
