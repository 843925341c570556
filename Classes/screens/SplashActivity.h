#pragma once

#include "Classes/foundation/SharedState.h"

// The studio's picture, seen while the title screen is being built.
class SplashActivity : public Layer {
public:
    static Scene* scene() { return Scene::around(make<SplashActivity>()); }
    SplashActivity();

private:
    void redirect();
};
