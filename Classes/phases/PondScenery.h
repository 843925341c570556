#pragma once

#include "Classes/foundation/SharedState.h"

// The drawing order that the tables share with the cast and the props of the pond world.
constexpr int kPondCastOrder = 10;

// The meadow round the ponds, with its swaying trees. It is built after the kittens, who stand behind its
// tables.
class PondScenery {
public:
    explicit PondScenery(Layer* world);

    // Brings the tables to the front of the path, so that the kittens can pass behind them.
    void lowerTables();

private:
    std::vector<Sprite*> tables;
};
