/*
 * Plays the phases of kDay in order within one Game, then goes back to the level screen.
 */
#include "tests/players/Players.h"

void playTheDay(Game& game)
{
    game.openPhase(1);
    for (const Phase& phase : kDay) {
        game.waitForScene(phase.scene);
        phase.play(game);
        // The last phase, found by its address, has no next one to go to.
        if (&phase != std::prev(std::end(kDay)))
            game.goToNextPhase();
    }
    game.tap("Setting_menu.png");
    game.waitForScene("LevelScreen");
}
