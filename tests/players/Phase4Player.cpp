#include "tests/players/Players.h"

#include <stdexcept>

// The hand comes back for every tap that is still wanted, so following it is enough.
void playPhase4(Game& game)
{
    for (int turn = 0; turn < 400; ++turn) {
        const State now = game.state();
        if (now.seen("setting_next.png"))
            return;
        if (const auto fingertip = now.fingertip())
            game.tap(*fingertip);
        game.step(0.5);
    }
    throw std::runtime_error("the roll call does not come to an end");
}
