/*
 * Turns short lists of scales into squash and stretch. The jelly forms differ only in the list and
 * the landing they hand to wobble, which runs them as one sequence on the node. All sizes go
 * through the screen ratios, so My_ScreenSize must be set first.
 */
#include "Classes/foundation/Effects.h"

#include "Classes/foundation/SharedState.h"

namespace {

enum class Landing { Plain, Springy };

// Lasts the wait plus one step for each scale and one for the way back: two scales with a step of
// 0.1 and a wait of 0.5 take 0.8 seconds. The end size is the fitted 1 by 1, whatever scale the
// node had before.
void wobble(Node* node, float step, float wait, std::initializer_list<Vec2> scales,
            Landing landing = Landing::Plain)
{
    std::vector<Action*> steps{delay(wait)};
    for (const Vec2 scale : scales)
        steps.push_back(scaleTo(step, fit(scale)));
    IntervalAction* rest = scaleTo(step, fit(1, 1));
    // A springy landing overshoots the final size a little before it settles.
    steps.push_back(landing == Landing::Springy ? easeBackOut(rest) : rest);
    node->run(sequence(steps));
}

} // namespace

void Effects::BouncingJelly_Square(Node* sprite, float step, float wait)
{
    wobble(sprite, step, wait, {{1.2, 0.9}, {0.85, 1}});
}

void Effects::BouncingJelly_Square_Menu(Node* item, float step, float wait)
{
    BouncingJelly_Square(item, step, wait);
}

void Effects::BouncingJelly_Circle(Node* sprite, float step, float wait)
{
    wobble(sprite, step, wait, {{1.2, 1.2}, {0.85, 0.85}});
}

void Effects::SmartJelly_Square(Node* sprite, float step, float wait)
{
    wobble(sprite, step, wait, {{1.1, 0.4}}, Landing::Springy);
}

void Effects::SmartJelly_Circle(Node* sprite, float step, float wait)
{
    wobble(sprite, step, wait, {{0.4, 0.4}}, Landing::Springy);
}

void Effects::SimpleJelly(Node* sprite, float step, float wait)
{
    wobble(sprite, step, wait, {{1.1, 0.9}});
}

void Effects::ShakingJelly_Square(Node* sprite, float step, float wait)
{
    wobble(sprite, step, wait, {{1.2, 0.9}, {0.9, 1.2}, {1.1, 0.9}, {0.9, 1.1}});
}

void Effects::ShakingJelly_Circle(Node* sprite, float step, float wait)
{
    wobble(sprite, step, wait, {{1.2, 1.2}, {0.85, 0.85}, {1.1, 1.1}, {0.9, 0.9}});
}

void Effects::Jumping_Circle(Node* sprite, float step, float wait)
{
    // The wait stands outside the loop, so it happens once. A round takes five steps, two for the
    // hop and three for the turns, and the hop has no displacement, so the node lands where it
    // began. As the action never ends, isBusy stays true for this node until it is stopped.
    sprite->run(sequence(delay(wait), forever(jumpBy(step * 2, {}, fitScale(20), 1), rotateTo(step, 5),
                                              rotateTo(step, -5), rotateTo(step, 0))));
}
