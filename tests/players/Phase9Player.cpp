/*
 * Leaves the whole phase to the driving shared through Driving.h.
 */
#include "tests/players/Driving.h"
#include "tests/players/Players.h"

void playPhase9(Game& game)
{
    driveToTheEnd(game);
}
