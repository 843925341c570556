#include "Classes/screens/TransitionRoundFade.h"

#include "Classes/foundation/Builders.h"

void TransitionRoundFade::onEnter()
{
    constexpr float kWideOpen = 17;
    Sprite* iris = createSprite(this, "TransitionRoundFade.png", screenCentre(), 2);
    iris->setScale(kWideOpen);
    iris->run(sequence(scaleTo(duration() / 2, 1), call([this] { hideOutShowIn(); }),
                       scaleTo(duration() / 2, kWideOpen), call([this] { finish(); })));
}
