#include "Classes/foundation/ScreenLayer.h"

void ScreenLayer::followBanner(float scaleX)
{
    squeezeScaleX_ = scaleX;
    schedule(&ScreenLayer::ScaleMyView);
    ScaleMyView_Init();
}

bool ScreenLayer::settleBanner()
{
    const bool atTop = ScalePixels < 0;
    setAnchor({0.5F, atTop ? 0 : 1});
    IsScaleWithAnimation = false;
    settledShare_ = ScalePixels;
    return atTop;
}

void ScreenLayer::ScaleMyView_Init()
{
    logLine("CALL INIT");
    if (settleBanner()) {
        setScaleY((3 - ScalePixels) / 100);
        logLine("My Scaleing Done 1 %f", scaleY());
    } else {
        setScaleY(ScalePixels / 100);
    }
}

void ScreenLayer::ScaleMyView()
{
    // During a transition the screen that is leaving may have settled a notice that this one has not seen.
    if (!IsScaleWithAnimation && settledShare_ == ScalePixels)
        return;
    const float share = std::abs(ScalePixels) / 100;
    run(scaleTo(0.5F, {squeezeScaleX_, share}));
    logLine(settleBanner() ? "My Scaleing Done 3 %f" : "My Scaleing Done 4 %f", share);
}
