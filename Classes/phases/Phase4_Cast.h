#pragma once

#include "Classes/phases/BusModel.h"

// Everyone at the roll call, in all the views they are seen in on the way to their seats.
class Phase4_Cast {
public:
    // In the order in which they are called.
    enum Name { Mini, Sweety, Poko, Mike, Pinki, kPupils };

    struct Views {
        SkeletonNode* front = nullptr;
        SkeletonNode* side = nullptr;
        SkeletonNode* back = nullptr;
    };
    struct Pupil : Views {
        SkeletonNode* boarding = nullptr; // inside the bus, between the door and the seat
        SkeletonNode* seated = nullptr;
        Sprite* bag = nullptr;
    };

    enum class DriverTask { OpenDoor = 1, LookAbout, ChangeGear, DriveOff };

    // Adds the bus to the world, empty but for the driver, and the class in front of it.
    explicit Phase4_Cast(Layer* world);

    void Jump_Animation() const;
    // Gives an expression to everyone who is not busy.
    void random_Animation() const;
    void Task_Animation(DriverTask task) const;

    BusModel bus;
    Views teacher;
    Sprite* teacherBackShadow = nullptr;
    std::array<Pupil, kPupils> pupils;

private:
    void addBoardingFigures();
    void addTeacher(Layer* world);
    void addPupils(Layer* world);
    void emptyBus();
};
