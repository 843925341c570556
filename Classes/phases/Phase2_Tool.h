#pragma once

#include "Classes/foundation/SharedState.h"

// A tool of the bath. It is two pictures: one on the shelf, and one that is parked until it is in the hand.
struct Phase2_Tool {
    // How solid the picture on the shelf is says whether the tool may be taken.
    static constexpr int kUsable = 255;
    static constexpr int kDimmed = 150;

    bool canBeTakenAt(Vec2 point) const { return onShelf->opacity() == kUsable && onShelf->hit(point); }
    // The tool's box in the narrowed scene is compared with the spot's place on the screen, so the pictures
    // in the hand have wide clear margins.
    bool covers(const Node* spot) const
    {
        return inHand->hit(spot->parent()->toWorldSpace(spot->position()));
    }

    void take() const;
    // It rides above the finger, where the child can see it.
    void carry(Vec2 finger) const { inHand->setPosition(finger + fit(0, 80)); }
    void flyBack(float seconds, const std::function<void()>& landed) const;

    Sprite* onShelf = nullptr;
    Sprite* inHand = nullptr;
    bool done = false;
};
