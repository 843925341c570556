/*
 * Plays the phase by looking once per turn, making at most one move on what that look shows, and
 * stepping 0.7 s before looking again. The kinds of thing on offer are tried in a fixed order, so
 * a later kind waits until no earlier one is seen.
 */
#include "tests/players/Players.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::optional<Thing> firstSeen(const State& now, const std::string& prefix)
{
    const auto found = std::ranges::find_if(
        now.nodes, [&](const Thing& thing) { return thing.name.starts_with(prefix) && thing.isSeen(); });
    // Copies the thing out of the state, so the result stays valid on its own.
    return found == now.nodes.end() ? std::nullopt : std::optional(*found);
}

void doWhatIsOffered(Game& game, const State& now)
{
    const auto tin = now.seen("phase8_fish_food_small.png");
    if (const auto cap = firstSeen(now, "Ph8_Lunch_Box_Cap"))
        game.tap(cap->centre());
    else if (const auto fruit = firstSeen(now, "BusinnerView_Fruit"))
        game.drag(fruit->centre(),
                  now.get("Cat_3_Stand").centre() + Vec2{-10, 20}); // the fruit floats higher
    else if (const auto bread = firstSeen(now, "phase8_bun_"))
        game.tap(bread->centre());
    else if (tin && now.fingertip())
        game.drag(tin->centre(), tin->centre() - Vec2{0, 220}, 1);
}

} // namespace

void playPhase8(Game& game)
{
    // 300 turns of 0.7 s give the phase at least 210 s.
    for (int turn = 0; turn < 300; ++turn) {
        const State now = game.state();
        if (now.seen("setting_next.png"))
            return;
        doWhatIsOffered(game, now);
        game.step(0.7);
    }
    throw std::runtime_error("the picnic by the ponds does not come to an end");
}
