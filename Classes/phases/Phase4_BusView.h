#pragma once

#include "Classes/phases/Phase4_Cast.h"
#include "Classes/phases/Phase4_HillWorld.h"
#include "Classes/screens/PhaseFrame.h"

// The roll call on the hill. Each pupil is tapped once to answer and once more to board; then the teacher
// boards and the bus drives off.
class Phase4_BusView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase4_BusView>()); }
    Phase4_BusView();

private:
    // Whose tap comes next.
    enum class Awaited { Nobody, StandingPupil, PresentPupil, StandingTeacher, ReadyTeacher };
    // What happens by itself between two taps.
    enum class Step { Answer, OfferBoarding, ClimbIn, SitDown, OfferTeacherBoarding, StartBus };

    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override { logTouch(touch); }
    void fingerUp(const Touch& touch) override { logTouch(touch); }
    void logTouch(const Touch& touch) const;
    SkeletonNode* awaitedView() const;
    void setTouchOn() { setTouchEnabled(true); }

    void Side_Animation(Step step);
    Action* then(Step step);

    void Mam_FirtTimeSpeak_Animation();
    void Teacher_Speak();
    void stepForward();
    void answer();
    void applaud();
    void offerBoarding();
    void walkToBus();
    void DriverSide_Animation();
    void climbIn();
    void sitDown();
    void callNext();

    void teacherStepsAside();
    void offerTeacherBoarding();
    void teacherWalksToBus();
    void startBus();
    void BusRun();
    void Finish_Particle() { celebrate(0, 1.5F); }

    Phase4_HillWorld* world;
    Phase4_Cast cast;
    HintAnimation* hint = nullptr;
    Awaited awaited = Awaited::Nobody;
    int called = Phase4_Cast::Mini; // whose turn it is
};
