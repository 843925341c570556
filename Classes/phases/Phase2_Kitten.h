#pragma once

#include "Classes/phases/WaitingKitten.h"

// Mike in the bath: he reacts to each step and looks about in between, all on track 0.
// This node stays at the scene's origin, so his figure's position and box are in the scene's space.
class Phase2_Kitten : public WaitingKitten {
public:
    enum class Task {
        SeeLather = 2,
        Clap = 3,
        SeeDryingTool = 5,
        SeeShower = 6,
    };

    Phase2_Kitten();

    void Task_Animation(Task task);

    void lift();
    void carry(Vec2 finger);
    void standOnCarpet();
    void slideBackToTub(const std::function<void()>& arrived);

    SkeletonNode* const figure;

private:
    void play(const std::string& animation);
    void queue(const std::string& animation);

    void Random_Animation_Scheudle();
    void random_Animation();
    void idle_Animation();
};
