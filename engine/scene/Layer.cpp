/*
 * Sizes a layer from the director's design size once, on construction, and wraps layers in scenes.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    setContentSize(director().designSize());
    setAnchor({0.5F, 0.5F});
    placeByCorner();
}

Scene* Scene::around(Layer* layer)
{
    Scene* scene = create();
    scene->addChild(layer);
    return scene;
}

} // namespace engine
