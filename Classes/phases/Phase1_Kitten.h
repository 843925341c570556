#pragma once

#include "Classes/foundation/Reactions.h"
#include "Classes/phases/WaitingKitten.h"

// Mike at the wash basin: he reacts to each step, looks about in between and is sad when left alone.
class Phase1_Kitten : public WaitingKitten {
public:
    enum class Task {
        Gargle = 1,
        Freshen = 2,
        SeeTowel = 3,
        SeeBrush = 4,
        SeeTool = 5,
        TapClosed = 7,
        Finished = 8,
    };

    Phase1_Kitten();

    void Task_Animation(Task task);
    void showCleanTeeth();

private:
    SkeletonNode* addSkeleton(const std::string& name);
    SkeletonNode* shown() const { return cleanTeeth->isVisible() ? cleanTeeth : yellowTeeth; }
    void perform(const Chain& chain, Last last = Last::Once);

    void Random_Animation_Scheudle();
    void random_Animation();

    SkeletonNode* cleanTeeth; // carries the busy mark for both
    SkeletonNode* yellowTeeth;
};
