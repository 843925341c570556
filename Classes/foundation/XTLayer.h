#pragma once

#include "Classes/foundation/SharedState.h"

// A layer that also recognises taps, double taps, long taps and swipes. Points are in the layer's own space.
// It does not switch touches on by itself.
class XTLayer : public Layer {
public:
    enum class XTTouchDirection { Right = 0, Left = 1, Down = 2, Up = 3 };

    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    // For each touch the point form is called first.
    virtual void xtTouchesBegan(const Touch& /*touch*/) {}
    virtual void xtTouchesMoved(const Touch& /*touch*/) {}
    virtual void xtTouchesEnded(const Touch& /*touch*/) {}
    virtual void xtTouchesBegan(Vec2 /*point*/) {}
    virtual void xtTouchesMoved(Vec2 /*point*/) {}
    virtual void xtTouchesEnded(Vec2 /*point*/) {}
    virtual void xtTapGesture(Vec2 /*point*/) {}
    virtual void xtDoubleTapGesture(Vec2 /*point*/) {}
    virtual void xtLongTapGesture(Vec2 /*point*/) {}
    // The speed is in units a millisecond.
    virtual void xtSwipeGesture(XTTouchDirection /*direction*/, float /*distance*/, float /*speed*/) {}

private:
    static std::int64_t millisecondNow();
    bool recogniseSwipe(std::int64_t elapsed);
    void tapHandler();

    Vec2 beginPoint_;
    Vec2 endPoint_;
    bool moved_ = false;
    std::int64_t startTime_ = 0;
    int tapCount_ = 0;
};
