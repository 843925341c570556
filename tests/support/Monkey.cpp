/*
 * Plays a Game at random until a stretch of game time has passed. Each round asks for the state,
 * then either interrupts the game or makes a few touches and steps on. fingers_ holds the last
 * point of each finger that is down, which decides what that finger can do next. The choices come
 * from one seeded generator, so adding, dropping or reordering a draw changes all that follows for
 * a seed.
 */
#include "tests/support/Monkey.h"

#include <utility>

void Monkey::mash(double seconds)
{
    State state = game_.state();
    for (const double end = state.time + seconds; state.time < end; state = game_.state()) {
        if (below(40) == 0) {
            interrupt();
            continue;
        }
        for (int touches = 1 + below(3); touches > 0; --touches)
            useFinger(state);
        // One time in four 24 frames pass, otherwise a single one.
        game_.step(below(4) == 0 ? 0.4 : 0);
    }
    for (int finger = 0; finger < std::ssize(fingers_); ++finger) {
        if (const auto point = std::exchange(fingers_[finger], std::nullopt))
            game_.up(*point, finger);
    }
}

// Mostly at something, as a child does: where the hand points, or at a thing small enough to be a toy.
Vec2 Monkey::aim(const State& state)
{
    Vec2 point{below(1024), below(768)};
    std::vector<Vec2> toys;
    for (const Thing& thing : state.nodes) {
        if (thing.isSeen() && thing.box.width < 500 && kScreen.contains(thing.centre()))
            toys.push_back(thing.centre());
    }
    // 0 follows the hand, or picks a toy when no hand is seen; 1 and 2 pick a toy; 3, or a lack of
    // toys, keeps the random point.
    const int whim = below(4);
    if (const auto tip = state.fingertip(); tip && whim == 0)
        point = *tip;
    else if (whim < 3 && !toys.empty())
        point = toys[below(static_cast<int>(toys.size()))] + Vec2{below(41) - 20, below(41) - 20};

    constexpr float kBelowThePanel = 540; // also under a banner at the top
    // Outside the middle columns the point is lowered: (800, 700) becomes (800, 540), while (400,
    // 700) stays.
    if (reach_ == Reach::StayInPhase && (point.x < 220 || point.x > 660))
        point.y = std::min(point.y, kBelowThePanel);
    return point;
}

void Monkey::useFinger(const State& state)
{
    // Finger 0 gets two turns in three, the others one in six each.
    const int finger = below(2) == 0 ? 0 : below(3);
    std::optional<Vec2>& held = fingers_[finger];
    const int whim = below(10);
    if (!held) {
        held = aim(state);
        game_.down(*held, finger);
        if (whim < 3)
            game_.up(*std::exchange(held, std::nullopt), finger);
    } else if (whim < 6) {
        const Vec2 to = whim < 3 ? aim(state) : *held + Vec2{below(121) - 60, below(121) - 60};
        const int frames = 1 + below(12);
        // `held` stays at the starting point until the loop is over, since each step is measured
        // from it.
        for (int frame = 1; frame <= frames; ++frame)
            game_.move(*held + (to - *held) * (static_cast<float>(frame) / static_cast<float>(frames)),
                       finger);
        held = to;
    } else if (whim < 9) {
        game_.up(*std::exchange(held, std::nullopt), finger);
    } else {
        game_.send("cancel " + std::to_string(finger));
        held.reset();
    }
}

void Monkey::interrupt()
{
    constexpr const char* kBanners[] = {"banner 89", "banner -91", "banner 99", "banner 99"};
    // StayInPhase draws only 0 or 1, so "back" is never sent.
    const int whim = below(reach_ == Reach::Anywhere ? 4 : 2);
    if (whim == 0) {
        game_.send(kBanners[below(4)]);
    } else if (whim == 1) {
        game_.send("background");
        game_.step(0.5);
        game_.send("foreground");
    } else {
        game_.send("back");
    }
}
