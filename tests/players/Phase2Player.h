#pragma once

#include "tests/support/Game.h"

// The things a child does in the bath, for tests that do them in an order of their own.
namespace bath {

// Where a part of the kitten is on the screen; `height` runs from 0 at his feet to 1 at the tips of his ears.
Vec2 onKitten(Game& game, float height);
Vec2 showerHead(Game& game);

// Takes a tool from the shelf, scribbles with it around a point and lets it fly back.
void rub(Game& game, const std::string& onShelf, Vec2 around, double seconds);
void soap(Game& game);
void shampoo(Game& game);
// Holds the shower for as long as full foam takes to go.
void shower(Game& game);
void carryToCarpet(Game& game);
void towel(Game& game);
void dryer(Game& game);

} // namespace bath
