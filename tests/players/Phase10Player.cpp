/*
 * Plays hide and seek by looking at the screen every 0.4 seconds and tapping the face of the pupil
 * in the thought bubble, or the hand's fingertip while no bubble is wide open.
 */
#include "tests/players/Phase10Player.h"

#include "tests/players/Players.h"

#include <stdexcept>

std::optional<std::string> wantedPupil(const State& now)
{
    constexpr float kOpenWidth = 270;
    // Ordered by bubble number: bubble 1 shows Cat_2_Stand and bubble 4 shows Cat_1_Stand.
    const Names portrayed = {"Cat_2_Stand", "Cat_4_Stand", "Cat_5_Stand", "Cat_1_Stand"};
    for (std::size_t index = 0; index < portrayed.size(); ++index) {
        const auto bubble = now.seen("phase10_popup_char" + std::to_string(index + 1) + "_1.png");
        if (bubble && bubble->box.width > kOpenWidth)
            return portrayed[index];
    }
    return std::nullopt;
}

std::optional<Vec2> peekingFace(const State& now, const std::string& pupil)
{
    const auto hider = now.seen(pupil);
    if (!hider)
        return std::nullopt;
    // A fifth of the height above the centre: 40 for a box 200 high.
    const Vec2 face = hider->centre() + Vec2{0, hider->box.height / 5};
    return kScreen.contains(face) ? std::optional(face) : std::nullopt;
}

void playPhase10(Game& game)
{
    for (int turn = 0; turn < 600; ++turn) {
        const State now = game.state();
        if (now.seen("setting_next.png"))
            return;
        const auto wanted = wantedPupil(now);
        // While the wanted face is hidden there is no tap at all, even if a hand shows.
        if (const auto point = wanted ? peekingFace(now, *wanted) : now.fingertip())
            game.tap(*point);
        game.step(0.4);
    }
    throw std::runtime_error("hide and seek does not come to an end");
}
