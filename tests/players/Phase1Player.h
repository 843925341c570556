#pragma once

#include "tests/support/Game.h"

// Waits for the next hint of the tooth-brushing phase and does what it shows, with one touch of one finger.
void followPhase1Hint(Game& game);
