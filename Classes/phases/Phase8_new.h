#pragma once

#include "Classes/phases/PondFish.h"
#include "Classes/phases/PondLunch.h"
#include "Classes/phases/PondScenery.h"
#include "Classes/screens/PhaseFrame.h"

// The picnic by the ponds: lunch, then bread for the ducks, then food for the fish. The camera pans from one
// to the next by moving the world layer.
class Phase8_new : public PhaseFrame {
public:
    static Scene* scene() { return Scene::around(make<Phase8_new>()); }
    Phase8_new();

private:
    enum class BreadStage { NotOffered, Offered, Finished };
    enum class TinState { NotOffered, Offered, Held, Done = 10 };

    Layer* createWorld();
    PondLunch::Hints createHints();
    void createDucksAndFood();

    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;
    void ignoreTouchesFor(float seconds);
    void ViewEanbled() { setTouchEnabled(true); }

    void StartLuch();
    void IdelAnimation() { kittens.IdelAnimation(); }
    void carryFruit(Vec2 point);
    void feed(PondKittens::Pupil eater, Vec2 mouth);

    void StartDuckEat();
    void StopWalk();
    void SideCharaterAnimation() { kittens.SideCharaterAnimation(breadStage != BreadStage::Finished); }
    void breakBread();
    void Eating();

    void StartFishEat();
    void SetFishEat();
    void hintAtTin(float wait);
    void pickUpTin();
    void carryTin(Vec2 point);
    void sprinkle(Vec2 point);
    void SetSound() { tinSoundBusy = false; }
    void putTinBack(TinState state);
    void finish();

    // These are built in this order, which decides what covers what.
    Layer* worldLayer;
    PondLunch::Hints hints;
    PondKittens kittens;
    PondScenery scenery;
    PondLunch lunch;
    PondFish fish;

    std::array<SkeletonNode*, 3> ducks{};
    Sprite* bread = nullptr;
    Sprite* breadCrumb = nullptr;
    Sprite* foodTin = nullptr;

    // The finger that holds a fruit or the tin; no other moves it or lets it go.
    BreadStage breadStage = BreadStage::NotOffered;
    int breadTaps = 0;
    TinState tinState = TinState::NotOffered;
    int saltCount = 0;
    bool tinSoundBusy = false;
    SoundId footstepsId = 0;
    SoundId cheerVoiceId = 0;
};
