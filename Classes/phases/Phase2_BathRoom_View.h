#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase2_BathRoom_View : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase2_BathRoom_View>()); }
    Phase2_BathRoom_View() : PhaseFrame(2) { addSettingPanel(1000); }
};
