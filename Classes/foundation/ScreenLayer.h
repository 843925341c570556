#pragma once

#include "Classes/foundation/XTLayer.h"

// What the title screen, the level map and the phases have in common: the back key, the banner squeeze and
// one way to hear of fingers.
class ScreenLayer : public XTLayer {
public:
    void Enable_KeyBack() { setBackKeyEnabled(true); }
    void Disable_KeyBack() { setBackKeyEnabled(false); }

protected:
    // Squeezes the layer for the banner now and whenever that changes; `scaleX` is the width it keeps.
    void followBanner(float scaleX);

    // A touch that is cancelled counts as lifted where it last was, so that nothing stays held.
    virtual void fingerDown(const Touch& /*touch*/) {}
    virtual void fingerMoved(const Touch& /*touch*/) {}
    virtual void fingerUp(const Touch& /*touch*/) {}

private:
    using XTLayer::xtTouchesBegan;
    using XTLayer::xtTouchesEnded;
    using XTLayer::xtTouchesMoved;
    void xtTouchesBegan(const Touch& touch) final { fingerDown(touch); }
    void xtTouchesMoved(const Touch& touch) final { fingerMoved(touch); }
    void xtTouchesEnded(const Touch& touch) final { fingerUp(touch); }
    void touchCancelled(const Touch& touch) override { fingerUp(touch); }

    void ScaleMyView_Init();
    void ScaleMyView();
    // Anchors the layer at the edge away from the banner and lowers the flag; true if the banner is at the
    // top.
    bool settleBanner();

    float squeezeScaleX_ = 1;
    float settledShare_ = 0; // the ScalePixels this layer last fitted itself to
};
