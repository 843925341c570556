#pragma once

#include "Classes/screens/PhaseFrame.h"

class Phase1_ToothBrush_View : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase1_ToothBrush_View>()); }
    Phase1_ToothBrush_View() : PhaseFrame(1) { addSettingPanel(1000); }
};
