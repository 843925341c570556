#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase5_BusInnerView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase5_BusInnerView>()); }
    Phase5_BusInnerView() : PhaseFrame(5) { addSettingPanel(1000); }
};
