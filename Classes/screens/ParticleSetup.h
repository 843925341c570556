#pragma once

#include "Classes/foundation/SharedState.h"

// Celebrates: a small sparkle for a finished step, or the shower from the top for a finished phase.
class ParticleSetup : public Layer {
public:
    static ParticleSetup* create() { return make<ParticleSetup>(); }

    // One burst is pending at a time: a second call changes its kind and place, but not when it comes.
    void ResetParticle(bool phaseComplete, Vec2 position, float wait);

private:
    void ResetTimer();

    bool phaseComplete_ = false;
    Vec2 position_;
};
