#pragma once

#include "engine/Engine.h"

// The game's start, and its going to the background and coming back.
class AppDelegate : public engine::Application {
public:
    bool finishedLaunching() override;
    void enteredBackground() override;
    void willEnterForeground() override;

    static void ShowFullScreenAd();
};
