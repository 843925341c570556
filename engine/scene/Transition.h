#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

#include <utility>

namespace engine {

// A scene that shows the outgoing and then the incoming scene. Both are on stage from the start, and the
// outgoing one until it is hidden for good. A kind of transition adds its own nodes (from drawing order 2) in
// onEnter and calls finish() when it is over.
//
// The pictures of the two scenes are not held in the drawing context at once: those new with the incoming
// scene wait until it is shown, and the outgoing scene is let go of as it is hidden. Those that the incoming
// scene does not draw at once follow in the next frames.
class Transition : public Scene {
public:
    Scene* incoming() const { return incoming_; }

    // For the director: takes the two scenes in as children, and gives the incoming one up again.
    void takeOver(Scene* outgoing);
    void handOver();
    // Once after the outgoing scene has been let go of, so that what only it showed can be freed.
    bool hasLetGo() { return std::exchange(letGo_, false); }

protected:
    Transition(float seconds, Scene* incoming) : duration_(seconds), incoming_(incoming) {}

    float duration() const { return duration_; }
    void hideOutShowIn();
    void finish();

private:
    void sendHeldPictures();

    float duration_;
    Ref<Scene> incoming_;
    Scene* outgoing_ = nullptr;
    std::vector<std::weak_ptr<Texture>> heldPictures_;
    bool letGo_ = false;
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
