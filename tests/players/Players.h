#pragma once

#include "tests/support/Game.h"

// Each plays its phase to the end, going only by what can be seen and heard, from whatever state the phase is
// in and however it was reached. It returns with every finger lifted and the next button showing (in the last
// phase, with the bus gone), or throws.
void playPhase1(Game& game);
void playPhase2(Game& game);
void playPhase3(Game& game);
void playPhase4(Game& game);
void playPhase5(Game& game);
void playPhase6(Game& game);
void playPhase7(Game& game);
void playPhase8(Game& game);
void playPhase9(Game& game);
void playPhase10(Game& game);
void playPhase11(Game& game);
