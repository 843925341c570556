#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A scene that shows the outgoing and the incoming scene for a while. Both are on stage throughout. A kind of
// transition adds its own nodes (from drawing order 2) in onEnter and calls finish() when it is over.
class Transition : public Scene {
public:
    Scene* incoming() const { return incoming_; }

    // For the director: takes the two scenes in as children, and gives the incoming one up again.
    void takeOver(Scene* outgoing);
    void handOver();

protected:
    Transition(float seconds, Scene* incoming) : duration_(seconds), incoming_(incoming) {}

    float duration() const { return duration_; }
    void hideOutShowIn();
    void finish();

private:
    float duration_;
    Ref<Scene> incoming_;
    Scene* outgoing_ = nullptr;
};

// A fade through black.
class TransitionFade : public Transition {
public:
    static TransitionFade* create(float seconds, Scene* scene)
    {
        return make<TransitionFade>(seconds, scene);
    }
    TransitionFade(float seconds, Scene* scene) : Transition(seconds, scene) {}

private:
    void onEnter() override;
};

} // namespace engine
