#pragma once

#include "Classes/phases/BusInterior.h"
#include "Classes/phases/BusLunch.h"
#include "Classes/phases/LandscapeStrips.h"
#include "Classes/screens/PhaseFrame.h"

// Lunch in the moving bus: the teacher announces it, and the child opens the boxes and feeds the pupils.
class Phase5_BusInnerView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase5_BusInnerView>()); }
    Phase5_BusInnerView();

private:
    void TeacherSpeak();
    void StartLunch();
    void kidSpeak() { lunch.offerLids(); }
    void playFinale();
    void EndLunch();
    void ViewComplete();

    void IdelAnimation();
    void setBG() { landscape.wrap(); }
    void restoreFullHeight(float wait);

    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;

    LandscapeStrips landscape;
    BusInterior interior;
    BusLunch lunch;
};
