#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase4_BusView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase4_BusView>()); }
    Phase4_BusView() : PhaseFrame(4) { addSettingPanel(1000); }
};
