#pragma once

#include "Classes/phases/BusInterior.h"
#include "Classes/phases/LandscapeStrips.h"
#include "Classes/screens/PhaseFrame.h"

class Phase11_RhymesOuterView;

// The rhyme on the way home, which the child only watches: five lines inside the bus, and the rest outside.
class Phase11_Rhymes : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase11_Rhymes>()); }
    Phase11_Rhymes();

private:
    void addAnimals();
    void setBG() { landscape.wrap(); }
    void IdelAnimation();
    static void StartSoung();
    void StartOuterView();

    void fingerUp(const Touch& touch) override;

    LandscapeStrips landscape;
    BusInterior interior;
    Phase11_RhymesOuterView* outerView = nullptr;
};
