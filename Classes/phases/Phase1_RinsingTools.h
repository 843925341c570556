#pragma once

#include "Classes/phases/Phase1_Tools.h"

// The glass, the towel and the mouth freshener, which wait off screen, and the froth round the kitten's
// mouth.
class Phase1_RinsingTools {
public:
    explicit Phase1_RinsingTools(Layer* scene);

    void bringGlass();
    void liftEmptyGlass();
    void returnEmptyGlass();
    void standGlassUnderTap();
    void fillGlass(std::function<void()> whenFull);
    void liftFullGlass();
    void returnFullGlass();
    void drinkFromGlass();

    void bringTowel();
    void returnTowel();
    // Takes off a little of the spit; true once none is left.
    bool wipeSpit();
    void putTowelAway();

    void bringFreshener();
    void liftFreshener();
    void returnFreshener();
    void drinkFreshener();

    Sprite* glass = nullptr;
    Sprite* spit = nullptr;
    Sprite* towel = nullptr;
    Sprite* freshener = nullptr;

private:
    void spitAfterGargling(const std::string& picture);

    Sprite* glassShadow = nullptr;
    Sprite* freshenerShadow = nullptr;
};
