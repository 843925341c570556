#pragma once

#include "Classes/foundation/SharedState.h"

// While it is set, the screen under the popup ignores touches.
inline bool isMultiLanguagePopupOpen = false;
// The title screen is the one showing, and has not been left by its play button.
inline bool isMainScreen = false;

// The popup in which a language is picked. A choice is stored and leads to a new title screen.
class LanguageSelection : public Layer {
public:
    // The title screen and the level map add the popup under this tag.
    static constexpr int kTag = 6448;

    static LanguageSelection* create() { return make<LanguageSelection>(); }
    // For the back key: closes the popup over `screen`. False if there is none.
    static bool closeOn(const Node& screen);

    LanguageSelection();

private:
    MenuItem* addButton(const std::string& file, int tag, Vec2 position, int zOrder = 0);
    void Button_TouchMethod(const MenuItem& item);
    void choose(int language);
    void close();
    void navigate();
};
