#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase3_LaunchBox : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase3_LaunchBox>()); }
    Phase3_LaunchBox() : PhaseFrame(3) { addSettingPanel(1000); }
};
