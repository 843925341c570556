#pragma once

#include "Classes/phases/JoystickDrive.h"
#include "Classes/phases/RoadsideAnimals.h"
#include "Classes/screens/PhaseFrame.h"

// The child drives the bus down the hill and past the animals; at the end of the road the class gets off.
class Phase9_BusReturnView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase9_BusReturnView>()); }
    Phase9_BusReturnView();

private:
    enum class RoadState { Flat = 0, RollingIn = 1, Descending = 2, Waiting = 3, Arrived = 100 };

    void addJoystick();
    void IdelAnimation();

    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;

    void SlopComplete(); // puts the bus on the slope and starts the descent
    void BusEntry();     // makes it wait there
    void setDescentPaused(bool paused);
    void CheckSlope();
    void CarRun();

    void arrive();
    void CreateSideView();
    SkeletonNode* createFigure(const std::string& name, float x, float scale, const std::string& animation);
    void OutOfBus();
    void teacherGetsOff();
    void pupilsGetOff();
    void ViewComplete();

    HintAnimation* hint = nullptr;
    Layer* road = nullptr; // its x also tells how far the bus has come
    RoadsideAnimals animals;
    std::optional<BusModel> bus;
    JoystickDrive* joystick = nullptr;
    RoadState roadState = RoadState::RollingIn;

    SkeletonNode* waitingTeacher = nullptr;
    SkeletonNode* walkingTeacher = nullptr;
    std::array<SkeletonNode*, 5> walkers{}; // Cat_1 to Cat_5
};
