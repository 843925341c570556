#pragma once

#include "Classes/foundation/ScreenLayer.h"

class GameTitle;
class ParticleSetup;
class TitleCast;

// Despite its name it is false until the first title screen of the run has shown its fold-out.
inline bool isFirstTime = false;

// The title screen, and the root of the back chain.
class MainScreen : public ScreenLayer {
public:
    static Scene* scene() { return Scene::around(make<MainScreen>()); }
    MainScreen();

private:
    void addScenery();
    void addClouds();
    void addPlayButton();
    void addLeftColumn();
    void Effect();

    void showCustomPopup();
    void ShowMorebutton();
    void EntryVocal();
    void sayTitle();
    void TitleEnable() { titleLocked_ = false; }
    void TouchOn() { setTouchEnabled(true); }
    void TouchOff() { setTouchEnabled(false); }

    void fingerDown(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;
    void backKeyPressed() override;
    void pressButtonAt(Vec2 point);
    void toggleFoldOut();
    void play();
    void navigate();
    void openLanguages();
    void toggleMusic();
    void toggleEffects();
    void share();
    bool saveScreenshot();
    static void TapSound();

    ParticleSetup* parOBJ = nullptr;
    GameTitle* title_ = nullptr;
    TitleCast* cast_ = nullptr;
    Sprite* playButton_ = nullptr;
    Sprite* playRays_ = nullptr;
    Sprite* gear_ = nullptr;
    Sprite* musicButton_ = nullptr;
    Sprite* effectsButton_ = nullptr;
    Sprite* shareButton_ = nullptr;
    Sprite* languageButton_ = nullptr;
    bool foldOutOpen_ = false;
    // While the title is being spoken, it and the play button ignore taps.
    bool titleLocked_ = true;
};
