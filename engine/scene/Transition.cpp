/*
 * Holds two scenes as children while one gives way to the other. takeOver() holds back the new
 * pictures and hides the incoming scene, hideOutShowIn() makes the swap, and finish() asks the
 * director for the incoming scene, which handOver() releases.
 */
#include "engine/scene/Transition.h"

#include "engine/actions/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

class Curtain : public Node {
public:
    void draw(Canvas& canvas, const Transform& /*toWorld*/) override { canvas.fill({0, 0, 0, tint().a}); }
};

} // namespace

void Transition::takeOver(Scene* outgoing)
{
    // What has not been sent yet was made with the incoming scene, which is hidden until the swap.
    for (const auto& made : textures().peekNew()) {
        if (const TexturePtr texture = made.lock()) {
            texture->holdBack();
            heldPictures_.push_back(texture);
        }
    }
    outgoing_ = addChild(outgoing ? outgoing : Scene::create(), 0);
    addChild(incoming_.get(), 1)->setVisible(false);
}

void Transition::handOver()
{
    sendHeldPictures();
    // Not removeFromParent(), which would stop the actions and timers that the incoming scene has
    // already started.
    incoming_->detach();
    incoming_->setVisible(true);
}

void Transition::hideOutShowIn()
{
    // When both are the same scene, removing the outgoing one would take away the scene about to
    // be shown.
    if (outgoing_ && outgoing_ != incoming_) {
        outgoing_->removeFromParent();
        letGo_ = true;
    }
    outgoing_ = nullptr;
    sendHeldPictures();
    incoming_->setVisible(true);
}

void Transition::sendHeldPictures()
{
    // Empties the list first, so a second call, from handOver() after a swap, sends nothing twice.
    for (const auto& picture : std::exchange(heldPictures_, {})) {
        if (const TexturePtr texture = picture.lock())
            texture->letGo();
    }
}

void Transition::finish()
{
    if (!director().isReplacementPending()) // a scene asked for meanwhile is the later wish
        director().replaceScene(incoming_);
}

void TransitionFade::onEnter()
{
    auto* curtain = addChild(make<Curtain>(), 2);
    curtain->setOpacity(0);
    // For a duration of 1, the screen darkens for 0.5, the scenes swap behind full black, and it
    // clears for 0.5.
    curtain->run(sequence(fadeIn(duration() / 2), call([this] { hideOutShowIn(); }), fadeOut(duration() / 2),
                          call([this] { finish(); })));
}

} // namespace engine
