#include "tests/players/Driving.h"

namespace {

Vec2 middleOfStick(const State& state)
{
    return state.all("Joystick_Direction.png").at(0).centre();
}

} // namespace

Vec2 forwardOnStick(const State& state)
{
    return middleOfStick(state) + Vec2{state.scene == "Phase9_BusReturnView" ? -70 : 70, 0};
}

Vec2 pushStick(Game& game)
{
    const State now = game.state();
    game.down(middleOfStick(now));
    game.move(forwardOnStick(now));
    return forwardOnStick(now);
}

void driveToTheEnd(Game& game)
{
    Vec2 finger = pushStick(game);
    // The finger trembles, because the stick ignores it during the drive-in and just after a stop.
    float tremble = 1;
    game.waitUntil("the end of the drive", [&](const State& now) {
        tremble = -tremble;
        finger.x += tremble;
        game.move(finger);
        return now.seen("setting_next.png").has_value();
    });
    game.up(finger);
}
