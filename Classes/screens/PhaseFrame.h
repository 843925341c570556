#pragma once

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/CustomActions.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/Reactions.h"
#include "Classes/foundation/ScreenLayer.h"
#include "Classes/screens/HintAnimation.h"
#include "Classes/screens/ParticleSetup.h"
#include "Classes/screens/SettingPanel.h"

// The frame around every phase. Its constructor does what the phase's number decides: the shared state, the
// word to the host, touch, the layer's width, the banner squeeze and the back key. The phase builds the rest.
class PhaseFrame : public ScreenLayer {
public:
    // Shows the next button, pulsing.
    void Next_Button();

protected:
    explicit PhaseFrame(int number);

    // Each is added at the point of the build that gives it its place among equal drawing orders.
    // The panel comes with its next button hidden, and is placed as this phase needs it.
    void addSettingPanel(int zOrder);
    void addParticleOverlay(Node* parent, int zOrder);
    static HintAnimation* addHintOverlay(Node* parent, int zOrder);

    // Only the finger that took a thing moves it or lets it go: small children rest their other hand on the
    // screen. Whether anything is still held is for the phase to know.
    void holdWith(const Touch& touch) { holdingFinger_ = touch.finger; }
    bool isHoldingFinger(const Touch& touch) const { return touch.finger == holdingFinger_; }

    // A small burst at a point of the particle overlay.
    void sparkle(Vec2 position, float wait = 0) { particles->ResetParticle(false, position, wait); }
    // The phase-complete burst, and then the next button.
    void celebrate(float burstWait, float nextButtonWait);

    SettingPanel* panel = nullptr;
    ParticleSetup* particles = nullptr;

private:
    void backKeyPressed() override;

    int number_;
    int holdingFinger_ = 0;
};
