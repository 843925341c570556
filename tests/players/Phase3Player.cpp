#include "tests/players/Phase3Player.h"

#include "tests/players/Players.h"

#include <stdexcept>

namespace {

// The next button shows before the bag is closed.
bool isDone(const State& state)
{
    return state.seen("setting_next.png") && state.seen("ph3_bag.png");
}

} // namespace

Vec2 awaitPhase3Hint(Game& game)
{
    game.waitUntil("a hint", [](const State& now) { return now.fingertip().has_value(); });
    game.waitUntil("the hand to vanish", [](const State& now) { return !now.fingertip(); });
    for (int frame = 0; frame < 60; ++frame) {
        game.step(0);
        if (const auto tip = game.state().fingertip())
            return *tip;
    }
    throw std::runtime_error("the hand of phase 3 does not come back");
}

void followPhase3Hint(Game& game)
{
    Vec2 finger = awaitPhase3Hint(game);
    game.down(finger);
    game.step(0.1);
    if (const auto ring = game.state().seen("Indication2.png")) {
        game.slide(finger, ring->centre());
        finger = ring->centre();
    }
    game.up(finger);
}

void playPhase3(Game& game)
{
    for (int hints = 0; !isDone(game.state()); ++hints) {
        if (hints == 20)
            throw std::runtime_error("following the hints does not finish phase 3");
        followPhase3Hint(game);
    }
    // The phase is over with its burst, a second after the bag is closed; leaving earlier cuts it off.
    game.waitUntil("the phase-complete burst",
                   [](const State& now) { return !now.all("PhaseCompleteParticle.plist").empty(); });
}
