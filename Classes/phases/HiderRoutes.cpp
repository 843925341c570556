/*
 * Builds the four routes that Hider plays, as plain data whose places are fitted to the screen
 * only when used. In both walks of each route the last leg has no strides, and that is what ends
 * the walk. A peek can be broken off anywhere along its lean, so each way back has to allow for a
 * front view that stands in varying places.
 */
#include "Classes/phases/HiderRoutes.h"

namespace {

using enum ChainStep;
using enum PupilView;

// Those who have been found stand in a row, level with the seeker.
constexpr float kRow = 25;

// No offset: the new view appears exactly where the one before it stopped.
constexpr Spot kHere;

constexpr Spot at(float x, float y)
{
    return {{x, y}, false};
}

// As a start this counts from the view before; as a goal, from where the stride begins.
constexpr Spot by(float x, float y)
{
    return {{x, y}, true};
}

} // namespace

// clang-format off
// A leg reads: step, view, scale, drawing order, strides, start, footsteps.
// A stride reads: seconds, goal, scale reached, drawing order afterwards.

// She passes between the oak and the bench, and changes her drawing order only where she is clear of the trunk.
HiderRoute Girl1_Route()
{
    // Hiding ends at x = 450 - 80 - 8 = 362. Coming out starts at the fixed (370, 338), where the
    // side view stopped, whichever peek she was caught in.
    return {
        .target = 3,
        .setsOffAfter = 0,
        .toHide = {
            {None, Side, -0.75, 11, {{0.5, by(-85, 0)}}},
            {MoveforHide, Back, 0.75, 11, {{2, at(538, 288), 0.59, 5}, {1, at(450, 338), 0.55}}, kHere, 4},
            {HideWithTree, Side, -0.55, 2, {{0.8, by(-80, 0)}}, kHere, 0.8},
            {HideWithTree_IdleFront, Front, -0.55, 3, {}, by(-8, 0)}},
        .firstPeek = 1.2,
        .peekEvery = 3.5,
        .peeks = {{{386, 327}, {392, 329}, "Left_Down", 38}, {{366, 327}, {330, 343}, "Right_Down", -34}},
        .toComeOut = {
            {MoveforHide, Side, 0.55, 2, {{0.8, by(70, 0)}}, at(370, 338), 0.8},
            {HideWithTree, Front, 0.65, 5, {{0.6, at(545, 280), 0.67, 9}, {2, at(400, 100), 0.65}}, kHere, 2.6},
            {HideWithTree_IdleFront, Side, 0.65, 9, {{1, at(557, 60)}}, kHere, 1},
            {None, Back, 0.68, 12, {}, at(557, kRow)}},
    };
}

HiderRoute Girl2_Route()
{
    // The side view hides from (927, 327) to (1027, 307), and coming out starts at that same
    // point. If the hiding goals move, move that start and the peeks with them.
    return {
        .target = 2,
        .setsOffAfter = 0.3,
        .toHide = {
            {MoveforHide, Back, 0.75, 10, {{2.5, at(927, 327), 0.48}}},
            {HideWithTree, Side, 0.48, 2, {{1, by(100, -20)}}},
            {HideWithTree_IdleFront, Front, 0.48, 2, {}, by(50, 0)}},
        .firstPeek = 1.7,
        .peekEvery = 5,
        .peeks = {{{1054, 303}, {993, 303}, "Left_Down", -24}},
        .toComeOut = {
            {MoveforHide, Side, -0.48, 2, {{0.6, by(-200, 0)}, {2, by(-100, 0)}}, at(1027, 307), 2.6},
            {HideWithTree, Front, 0.58, 10, {{1.2, at(796, kRow), 0.65}}, kHere, 1.2},
            {HideWithTree_IdleFront, Back, 0.68, 12, {}, at(846, kRow)}},
    };
}

HiderRoute Girl3_Route()
{
    // Hiding brings the front view to x = 720 - 80 - 40 = 600, where both peeks start. Coming out
    // has no fixed start but a fixed first goal, so she reaches (730, 423) from either side.
    return {
        .target = 1,
        .setsOffAfter = 0.5,
        .toHide = {
            {MoveforHide, Back, 0.75, 10, {{1.5, at(743, 403), 0.51, 1}, {1.5, at(720, 412), 0.46}}},
            {HideWithTree, Side, -0.46, 1, {{1, by(-80, 0)}}},
            {HideWithTree_IdleFront, Front, 0.46, 1, {}, by(-40, 0)}},
        .firstPeek = 1.5,
        .peekEvery = 4.5,
        .peeks = {{{600, 412}, {678, 411}, "Right", 16}, {{600, 412}, {534, 410}, "Left", -16}},
        .toComeOut = {
            {MoveforHide, Side, 0.46, 1, {{0.8, at(730, 423)}}},
            {HideWithTree, Front, 0.46, 10, {{1, at(743, 353), 0.6, 10}, {3, at(670, kRow), 0.65}}, kHere, 5},
            {HideWithTree_IdleFront, Back, 0.6, 13}},
        .saysWhenFound = "IT'S SO MUCH FUN PLAYING HERE .mp3",
    };
}

HiderRoute Girl4_Route()
{
    // Hiding takes her 210 left and 130 up from wherever she first stands, while her peek has
    // fixed places. Caught at x = 94 she comes out at 124 and walks 100 to 224; caught at 40 she
    // gets to 170. The fixed start of the last leg puts her at 300 in the row either way.
    return {
        .target = 4,
        .setsOffAfter = 0.7,
        .toHide = {
            {MoveforHide, Back, 0.75, 10, {{2, by(0, 130), 0.465}}},
            {HideWithTree, Side, -0.465, 2, {{1.8, by(-170, 0)}}},
            {HideWithTree_IdleFront, Front, 0.465, 2, {}, by(-40, 0)}},
        .firstPeek = 1.8,
        .peekEvery = 3,
        .peeks = {{{40, 335}, {94, 335}, "Right_Down", 18}},
        .toComeOut = {
            {MoveforHide, Side, 0.465, 2, {{1, by(55.5, 0), 0.465, 10}, {0.8, by(44.5, 0)}}, by(30, 0)},
            {HideWithTree, Front, 0.465, 10, {{3.5, by(0, -130), 0.6}}, kHere, 3},
            {HideWithTree_IdleFront, Back, 0.6, 12, {}, at(300, kRow)}},
    };
}
// clang-format on
