/*
 * Times and measures a touch from its start to its end and reports at most one gesture for it: a
 * long tap is tried first, then a swipe, then a tap. A tap is held back until a short timer runs
 * out, so that a second one can join it. The fields hold one touch at a time.
 */
#include "Classes/foundation/XTLayer.h"

namespace {

constexpr float kShortestSwipe = 0.03F; // of the screen's width or height
constexpr std::int64_t kLongestSwipeMs = 500;
constexpr std::int64_t kLongTapMs = 2000;
constexpr float kDoubleTapWait = 0.25F;

} // namespace

std::int64_t XTLayer::millisecondNow()
{
    return std::llround(host().now() * 1000);
}

void XTLayer::touchBegan(const Touch& touch)
{
    moved_ = false;
    startTime_ = millisecondNow();
    beginPoint_ = toNodeSpace(touch.location);
    xtTouchesBegan(beginPoint_);
    xtTouchesBegan(touch);
}

void XTLayer::touchMoved(const Touch& touch)
{
    moved_ = true;
    xtTouchesMoved(toNodeSpace(touch.location));
    xtTouchesMoved(touch);
}

void XTLayer::touchEnded(const Touch& touch)
{
    const std::int64_t elapsed = millisecondNow() - startTime_;
    endPoint_ = toNodeSpace(touch.location);
    if (elapsed >= kLongTapMs) {
        xtLongTapGesture(endPoint_);
    } else if (!recogniseSwipe(elapsed) && tapCount_++ == 0) {
        startTime_ = millisecondNow();
        // Only the first tap of a group gets here, so one timer serves them all.
        scheduleOnce(&XTLayer::tapHandler, kDoubleTapWait);
    }
    xtTouchesEnded(endPoint_);
    xtTouchesEnded(touch);
}

bool XTLayer::recogniseSwipe(std::int64_t elapsed)
{
    const Vec2 way = endPoint_ - beginPoint_;
    const bool sideways = std::abs(way.x) > std::abs(way.y);
    const float distance = std::abs(sideways ? way.x : way.y);
    const Size screen = director().designSize();
    // On a screen 1000 wide, 31 units sideways in 100 ms is a swipe with a speed of 0.31, and 30
    // units are too few. Equal ways on both axes, as with a still finger, have no direction and
    // are left to the tap.
    if (elapsed >= kLongestSwipeMs || std::abs(way.x) == std::abs(way.y) ||
        distance / (sideways ? screen.width : screen.height) <= kShortestSwipe)
        return false;
    const auto across = way.x > 0 ? XTTouchDirection::Right : XTTouchDirection::Left;
    const auto along = way.y > 0 ? XTTouchDirection::Up : XTTouchDirection::Down;
    xtSwipeGesture(sideways ? across : along, distance,
                   distance / static_cast<float>(std::max<std::int64_t>(elapsed, 1)));
    return true;
}

void XTLayer::tapHandler()
{
    // The count starts afresh for the next group. Three or more taps within the wait give no
    // gesture.
    const int taps = std::exchange(tapCount_, 0);
    if (taps == 1 && !moved_)
        xtTapGesture(endPoint_);
    else if (taps == 2)
        xtDoubleTapGesture(endPoint_);
}
