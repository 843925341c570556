#pragma once

#include "tests/support/Game.h"

// The skeleton of the pupil whom the thought bubble shows, once it is wide open.
std::optional<std::string> wantedPupil(const State& now);
// Where her face is, if she has come out from behind her tree far enough to show it.
std::optional<Vec2> peekingFace(const State& now, const std::string& pupil);
