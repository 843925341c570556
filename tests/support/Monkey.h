#pragma once

#include "tests/support/Game.h"

#include <array>
#include <random>

// A toddler with three fingers, the same for the same seed.
class Monkey {
public:
    enum class Reach {
        Anywhere,
        StayInPhase, // keeps off the back key and the panel's buttons
    };

    Monkey(Game& game, unsigned seed, Reach reach) : game_(game), random_(seed), reach_(reach) {}

    // Ends in the foreground with every finger lifted, perhaps under a banner.
    void mash(double seconds);

private:
    int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    Vec2 aim(const State& state);
    void useFinger(const State& state);
    void interrupt();

    Game& game_;
    std::mt19937 random_;
    Reach reach_;
    std::array<std::optional<Vec2>, 3> fingers_;
};
