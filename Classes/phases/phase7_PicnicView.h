#pragma once

#include "Classes/screens/PhaseFrame.h"

class phase7_PicnicView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<phase7_PicnicView>()); }
    phase7_PicnicView() : PhaseFrame(7) { addSettingPanel(1000); }
};
