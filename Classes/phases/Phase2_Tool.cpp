/*
 * Brings out a tool's hand picture at its shelf place with a quick squash, and flies it back
 * before parking it.
 */
#include "Classes/phases/Phase2_Tool.h"

void Phase2_Tool::take() const
{
    // Ends a flight back too, whose last actions would park the tool in mid-drag.
    inHand->stopAllActions();
    inHand->setPosition(onShelf->position());
    inHand->run(
        sequence(scaleTo(0.1F, fit(1.1, 0.9)), scaleTo(0.1F, fit(0.9, 1.1)), scaleTo(0.1F, fitScale())));
}

void Phase2_Tool::flyBack(float seconds, const std::function<void()>& landed) const
{
    inHand->run(sequence(moveTo(seconds, onShelf->position()), place(kParked), call(landed)));
}
