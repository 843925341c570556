#pragma once

#include "Classes/foundation/ScreenLayer.h"

class MainScreen : public ScreenLayer {
public:
    static Scene* scene() { return Scene::around(make<MainScreen>()); }
};
