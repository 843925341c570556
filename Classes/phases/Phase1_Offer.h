#pragma once

#include "Classes/foundation/SharedState.h"

// The tools that the child may take now. Where there is a choice of brushes or picks, they take turns to
// swell until one is taken.
class Phase1_Offer : public Node {
public:
    void present(std::vector<Sprite*> offered);
    // The tool at this point, or null.
    Sprite* take(Vec2 point);
    // Offers the same tools again, after one was let go too early.
    void renew();

private:
    void Stick_Indication();

    std::vector<Sprite*> tools;
};
