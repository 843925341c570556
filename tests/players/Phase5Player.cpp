#include "tests/players/Players.h"

#include <stdexcept>

namespace {

struct Meal {
    const char* box;
    const char* lid;
    const char* eater;
};
constexpr Meal kMeals[] = {
    {"BusinnerView_box2.png", "BusinnerView_cap2.png", "Cat_3_Sitting"},
    {"BusinnerView_box5.png", "BusinnerView_cap5.png", "Cat_4_Sitting"},
};

} // namespace

// Trying a step too early or twice does no harm, so this keeps trying them all.
void playPhase5(Game& game)
{
    for (int round = 0; round < 60; ++round) {
        for (const Meal& meal : kMeals) {
            const State now = game.state();
            if (now.seen("setting_next.png"))
                return;
            if (!now.seen(meal.box) || !now.seen(meal.eater)) { // the camera is on the teacher
                game.step(1);
                break;
            }
            const Thing box = now.get(meal.box);
            if ((now.get(meal.lid).centre() - box.centre()).length() < 2) // an open lid lies under the box
                game.tap(box.centre());
            else
                game.drag(box.centre(), now.get(meal.eater).centre());
            game.step(1);
        }
    }
    throw std::runtime_error("the lunch in the bus did not end");
}
