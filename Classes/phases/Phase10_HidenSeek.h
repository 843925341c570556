#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase10_HidenSeek : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase10_HidenSeek>()); }
    Phase10_HidenSeek() : PhaseFrame(10) { addSettingPanel(1000); }
};
