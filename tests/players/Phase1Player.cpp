#include "tests/players/Phase1Player.h"

#include "tests/players/Players.h"

#include <stdexcept>

namespace {

const std::string kRing = "Indication2.png";

bool isDone(const State& state)
{
    return state.seen("setting_next.png").has_value();
}

// Strokes to and fro at the height of the sliding hand.
Vec2 rub(Game& game, Vec2 finger, float height)
{
    for (const int x : {340, 690, 340, 690, 340, 690, 340, 690}) {
        game.slide(finger, {x, height}, 0.6);
        finger = {x, height};
    }
    return finger;
}

// Takes the tool to each ring in turn; `grip` is where the finger is from the part that must touch it.
Vec2 visitRings(Game& game, Vec2 finger, Vec2 grip)
{
    for (const Thing& ring : game.state().all(kRing)) {
        if (ring.isSeen()) {
            game.slide(finger, ring.centre() + grip);
            finger = ring.centre() + grip;
        }
    }
    return finger;
}

} // namespace

void followPhase1Hint(Game& game)
{
    const State before = game.waitUntil(
        "a hint", [](const State& now) { return now.fingertip() || now.seen(kRing) || isDone(now); });
    const auto pointedAt = before.fingertip();
    if (!pointedAt) {
        if (const auto onTap = before.seen(kRing))
            game.tap(onTap->centre());
        return;
    }

    Vec2 finger = *pointedAt;
    game.down(finger);
    game.step(0.2);
    const State holding = game.state();
    if (const auto sliding = holding.fingertip())
        finger = rub(game, finger, sliding->y);
    else
        finger = visitRings(game, finger, holding.seen("phase1_zoom_dish.png") ? Vec2{40, -85} : Vec2{});
    game.up(finger);
}

void playPhase1(Game& game)
{
    for (int hints = 0; !isDone(game.state()); ++hints) {
        if (hints == 40)
            throw std::runtime_error("following the hints does not finish phase 1");
        followPhase1Hint(game);
    }
}
