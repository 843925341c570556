#pragma once

#include "Classes/foundation/ScreenLayer.h"

class LevelScreen : public ScreenLayer {
public:
    static Scene* scene() { return Scene::around(make<LevelScreen>()); }
};
