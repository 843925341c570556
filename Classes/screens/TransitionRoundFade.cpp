#include "Classes/screens/TransitionRoundFade.h"

#include "Classes/foundation/Builders.h"

namespace {

constexpr float kWideOpen = 17;
// The hole must be wide enough for the whole screen to be seen through it at 17 times the picture's size, so
// a plug closes it as the iris comes down to its own size, and opens it again after the swap.
constexpr float kPlugSeconds = 0.1F;
constexpr float kPlugHeld = 1.0F / 30;

} // namespace

void TransitionRoundFade::onEnter()
{
    const float half = duration() / 2;
    Sprite* iris = createSprite(this, "TransitionRoundFade.png", screenCentre(), 2);
    Sprite* plug = createSprite(iris, "TransitionRoundFade_plug.png", iris->localBox().centre());
    plug->setScale(0);
    plug->run(sequence(delay(half - kPlugSeconds - kPlugHeld), scaleTo(kPlugSeconds, 1), delay(2 * kPlugHeld),
                       scaleTo(kPlugSeconds, 0)));
    iris->setScale(kWideOpen);
    iris->run(sequence(scaleTo(half, 1), call([this] { hideOutShowIn(); }), scaleTo(half, kWideOpen),
                       call([this] { finish(); })));
}
