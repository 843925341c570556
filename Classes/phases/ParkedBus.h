#pragma once

#include "Classes/phases/BusModel.h"
#include "Classes/phases/HillTopKittens.h"

// The bus on the hill-top, and everybody's way from their seats to a line in front of it. A kitten is a
// different figure on each leg of the way: seated, in the aisle, on the stair, on the grass and in the line.
class ParkedBus {
public:
    struct Events {
        std::function<void()> firstJump;
        std::function<void()> lineUpReady;
    };

    ParkedBus(Layer* world, Events events);
    ParkedBus(const ParkedBus&) = delete;
    ParkedBus& operator=(const ParkedBus&) = delete;

    void PassengerGetOutSide();

    SkeletonNode* teacher() const { return bus.teacher; }
    SkeletonNode* lineUpFigure(int kitten) const { return lineUpFigures[kitten]; }

private:
    BusModel CreateBus(Layer* world);
    void addBusSideFigure(Layer* bodyLayer, int cat);
    void CharacterInBus();
    void DriverAnimation() const;
    void CharacterFrontAnimationCreate(int kitten);
    void CharacterSideAnimationCreate(int kitten);
    void CharacterFrontAnimation2Create(int kitten);
    SkeletonNode* seated(int kitten) const { return bus.seat(kHillTopCats[kitten]).pupil; }

    void teacherHopsOut() const;
    void walkToDoor(int kitten);
    void CharacterFrontAnimation(int kitten);  // down the stair
    void CharacterSideAnimation(int kitten);   // over the grass
    void CharacterFrontAnimation2(int kitten); // into the line
    void jumpForJoy(int kitten);
    void CharacterJumpAnimation(SkeletonNode* figure);
    void callEyeBlink(int kitten);

    Events events;
    ForEachKitten<SkeletonNode*> busSideFigures{}; // filled while the bus is built
    BusModel bus;
    ForEachKitten<SkeletonNode*> stairWalkers{};
    ForEachKitten<SkeletonNode*> sideWalkers{};
    ForEachKitten<SkeletonNode*> lineUpFigures{};
    bool firstJumpDone = false;
};
