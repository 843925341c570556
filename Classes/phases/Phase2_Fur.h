#pragma once

#include "Classes/foundation/SharedState.h"

// What the bath leaves on the kitten: foam, drops of water and wet fur. All of it rides on his bones.
struct Phase2_Fur {
    explicit Phase2_Fur(SkeletonNode* kitten);

    // One tick of the shower: the foam thins and drops appear.
    void rinse();
    bool isFreeOfFoam() const;

    Sprite* wetFur;
    std::vector<Sprite*> soapFoam;
    // The carriers are never seen; they hold the shampoo foam and the drops.
    Sprite* hairCarrier;
    Sprite* bodyCarrier;
    std::vector<Sprite*> shampooFoam;
    std::vector<Sprite*> hairDrops;
    std::vector<Sprite*> bodyDrops;

private:
    void showDrop(std::size_t index);
};
