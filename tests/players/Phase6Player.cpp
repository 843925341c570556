/*
 * Plays phase 6 by driving until the next button shows.
 */
#include "tests/players/Driving.h"
#include "tests/players/Players.h"

void playPhase6(Game& game)
{
    driveToTheEnd(game);
}
