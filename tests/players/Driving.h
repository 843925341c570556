#pragma once

#include "tests/support/Game.h"

// Where a finger pushes the joystick forward: to the right up the hill, to the left on the way back.
Vec2 forwardOnStick(const State& state);
// Puts a finger on the knob and pushes it forward, leaving it there.
Vec2 pushStick(Game& game);
// Drives from wherever the bus is until the next button shows.
void driveToTheEnd(Game& game);
