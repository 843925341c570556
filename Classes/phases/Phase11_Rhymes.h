#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase11_Rhymes : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase11_Rhymes>()); }
    Phase11_Rhymes() : PhaseFrame(11) { addSettingPanel(1000); }
};
