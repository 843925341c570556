#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase8_new : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase8_new>()); }
    Phase8_new() : PhaseFrame(8) { addSettingPanel(1000); }
};
