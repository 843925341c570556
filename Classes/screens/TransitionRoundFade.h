#pragma once

#include "Classes/foundation/SharedState.h"

// An iris that closes over one scene and opens on the next.
class TransitionRoundFade : public Transition {
public:
    static TransitionRoundFade* create(float seconds, Scene* scene)
    {
        return make<TransitionRoundFade>(seconds, scene);
    }
    TransitionRoundFade(float seconds, Scene* scene) : Transition(seconds, scene) {}

private:
    void onEnter() override;
};
