#pragma once

#include "tests/support/Game.h"

// Waits for the hand of the packing phase to set out afresh, and gives the point it starts from.
Vec2 awaitPhase3Hint(Game& game);
// Does what the next hint shows, with one touch of one finger.
void followPhase3Hint(Game& game);
