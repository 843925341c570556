#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase6_BusDriveView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase6_BusDriveView>()); }
    Phase6_BusDriveView() : PhaseFrame(6) { addSettingPanel(1000); }
};
