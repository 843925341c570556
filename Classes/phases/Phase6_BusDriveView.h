#pragma once

#include "Classes/phases/JoystickDrive.h"
#include "Classes/screens/PhaseFrame.h"

// The child drives the bus along a country road and up the hill at its end.
class Phase6_BusDriveView : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase6_BusDriveView>()); }
    Phase6_BusDriveView();

private:
    enum class Climb { FlatRoad = 0, Climbing = 1, Paused = 2, AtTop = 100 };

    void addJoystick();
    void driveIn();
    void StartBus(); // ends the drive-in and hands the bus to the child
    void IdelAnimation();

    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;

    void CarRun();
    void passMilestones();
    void startClimb();
    void pauseClimb();
    void ChangeLabelSelector(); // resumes the climb
    void watchForTop();
    void ViewComplete();

    Layer* world = nullptr;
    HintAnimation* hint = nullptr;
    std::optional<BusModel> bus;
    JoystickDrive* joystick = nullptr;
    Climb climb = Climb::FlatRoad;
    bool drivingIn = true;
    bool viewAdmired = false;
    bool hillReached = false;
};
