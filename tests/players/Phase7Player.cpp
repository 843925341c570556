#include "tests/players/Players.h"

#include <stdexcept>

void playPhase7(Game& game)
{
    for (int look = 0; look < 600; ++look) {
        const State now = game.state();
        if (now.seen("setting_next.png"))
            return;
        // The hand lies over the kitten whose turn it is.
        if (const auto hand = now.seen("Common_Indication_Hand.png"))
            game.tap(hand->centre() - Vec2{15, 0});
        game.step(0.5);
    }
    throw std::runtime_error("the echoes on the hill-top do not come to an end");
}
