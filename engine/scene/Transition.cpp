#include "engine/scene/Transition.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

class Curtain : public Node {
public:
    void draw(Renderer& renderer, const Transform& /*toWorld*/) override
    {
        renderer.fill({0, 0, 0, tint().a});
    }
};

} // namespace

void Transition::takeOver(Scene* outgoing)
{
    outgoing_ = addChild(outgoing ? outgoing : Scene::create(), 0);
    addChild(incoming_.get(), 1)->setVisible(false);
}

void Transition::handOver()
{
    incoming_->detach();
    incoming_->setVisible(true);
}

void Transition::hideOutShowIn()
{
    outgoing_->setVisible(false);
    incoming_->setVisible(true);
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
    curtain->run(sequence(fadeIn(duration() / 2), call([this] { hideOutShowIn(); }), fadeOut(duration() / 2),
                          call([this] { finish(); })));
}

} // namespace engine
