#pragma once

#include "Classes/foundation/SharedState.h"

// The eleven animals beside the road home. They belong to the road layer and scroll with it.
class RoadsideAnimals {
public:
    // `pigsY` is how far up the road layer the two pigs stand, in design units.
    // The monkey, who stands on the near side of the road, goes into `nearSide` if there is one.
    void CreateAnimal(Node* roadLayer, float pigsY = 390, Node* nearSide = nullptr);
    // In the road layer's space, in design units.
    void moveMonkeyTo(Vec2 place);
    // For the owner's idle timer: each animal that is not busy starts a random act.
    void startActs();
    // In the road layer's space.
    Vec2 firstPigPosition() const;

private:
    std::vector<SkeletonNode*> animals;
};
