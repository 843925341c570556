#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase9_BusReturnView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase9_BusReturnView>()); }
    Phase9_BusReturnView() : PhaseFrame(9) { addSettingPanel(1000); }
};
