/*
 * Washes and dries the kitten with one helper for each tool, and plays phase 2 by repeating the
 * whole routine. Each round skips the tools that are not usable, so it makes up for what the last
 * one left undone.
 */
#include "tests/players/Phase2Player.h"

#include "tests/players/Players.h"

#include <stdexcept>

namespace bath {

Vec2 onKitten(Game& game, float height)
{
    const State state = game.state();
    const Rect kitten = state.get("Cat_1_Stand").box;
    // With a box 400 high standing at y 100, a height of 0.75 gives 400. The x comes from the
    // hair, not from the box.
    return {state.all("phase2_boy_hair.png").at(0).centre().x, kitten.y + height * kitten.height};
}

Vec2 showerHead(Game& game)
{
    const Rect hose = game.state().get("Ph2_useShower.png").box;
    return {hose.right() - 50, hose.y + 35};
}

void rub(Game& game, const std::string& onShelf, Vec2 around, double seconds)
{
    constexpr Vec2 kScribble[] = {{-55, 30}, {50, -35}, {-40, -45}, {60, 40}};
    constexpr double kStroke = 0.25;
    Vec2 finger = game.state().get(onShelf).centre();
    game.down(finger);
    // Whole strokes of a quarter second: 2 seconds make 8, and 3.5 make 14.
    for (int stroke = 0; stroke * kStroke < seconds; ++stroke) {
        const Vec2 next = around + kScribble[stroke % std::size(kScribble)];
        game.slide(finger, next, kStroke);
        finger = next;
    }
    game.up(finger);
    // Leaves the tool time to fly back to the shelf before the next one is taken.
    game.step(0.6);
}

void soap(Game& game)
{
    rub(game, "Ph2_Soap_back.png", onKitten(game, 0.35F), 2);
}

void shampoo(Game& game)
{
    rub(game, "Ph2_shampoo.png", onKitten(game, 0.75F), 3.5);
}

void shower(Game& game)
{
    const Vec2 head = showerHead(game);
    game.down(head);
    game.step(10);
    game.up(head);
    game.step(0.4);
}

void carryToCarpet(Game& game)
{
    game.drag(onKitten(game, 0.5F), game.state().get("Ph2_Carpet.png").centre() + Vec2{0, 20});
}

void towel(Game& game)
{
    rub(game, "Ph2_towel.png", onKitten(game, 0.75F), 2);
}

void dryer(Game& game)
{
    rub(game, "Ph2_dry.png", onKitten(game, 0.5F), 2);
}

} // namespace bath

void playPhase2(Game& game)
{
    // A tool counts as usable only at full opacity.
    const auto isUsable = [&game](const char* tool) { return game.state().all(tool).at(0).opacity == 255; };
    game.waitToSee("Ph2_towel.png");
    game.step(1);
    for (int round = 0; !game.state().seen("setting_next.png"); ++round) {
        // Three full rounds are allowed before giving up.
        if (round == 3)
            throw std::runtime_error("washing and drying does not finish phase 2");
        if (isUsable("Ph2_Soap_back.png")) {
            bath::soap(game);
            bath::shampoo(game);
            bath::shower(game);
        }
        // The shadow is taken as the sign that the kitten is already on the carpet.
        if (!game.state().seen("shadow.png"))
            bath::carryToCarpet(game);
        if (isUsable("Ph2_towel.png"))
            bath::towel(game);
        if (isUsable("Ph2_dry.png"))
            bath::dryer(game);
        game.step(2.5);
    }
}
