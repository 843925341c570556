/*
 * Touches nothing and only waits for phase 11 to play itself out.
 */
#include "tests/players/Players.h"

void playPhase11(Game& game)
{
    game.waitUntil("the bus to be gone, and the burst", [](const State& now) {
        // A bus that exists but is out of sight has left; one not yet created does not count.
        return !now.all("School_Bus_Front.png").empty() && !now.seen("School_Bus_Front.png") &&
               !now.all("PhaseCompleteParticle.plist").empty();
    });
}
