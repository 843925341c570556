#pragma once

#include "Classes/foundation/ScreenLayer.h"

class LevelMap;

// Despite its name it is false until the first map of the run, the one with the tour, has been built.
inline bool isLevelFirstTime = false;

// The level map's screen: the child drags the landscape about and taps an icon to open its phase.
class LevelScreen : public ScreenLayer {
public:
    static Scene* scene() { return Scene::around(make<LevelScreen>()); }
    LevelScreen();

private:
    // The finger that holds the map: the last one to come down.
    struct Grab {
        int finger;
        Vec2 start;
        Vec2 offset; // from the map's position
    };

    void startCamera();
    void glideOnOnceSeen();
    Menu* addButton(const std::string& file, float x, void (LevelScreen::*handler)());
    void disableButtons();
    void Set_TouchOn() { setTouchEnabled(true); }
    void Load_Full_Ad();

    void fingerDown(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;
    void fingerUp(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool holdsMap(const Touch& touch) const;
    void chooseLevel(int level);
    void navigate_To_Level();

    void back_Clicked();
    void multi_Cliked();
    void backKeyPressed() override;

    LevelMap* map_ = nullptr;
    Menu* homeMenu_ = nullptr;
    Menu* languageMenu_ = nullptr;
    std::optional<Grab> grab_;
    bool levelChosen_ = false;
};
