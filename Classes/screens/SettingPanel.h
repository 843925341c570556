#pragma once

#include "Classes/foundation/SharedState.h"

// The home button of every phase, and the next button that shows once the phase is done.
class SettingPanel : public Layer {
public:
    static SettingPanel* create() { return make<SettingPanel>(); }
    SettingPanel();

    // Makes the next button pulse; it does not show it.
    void Next_Button_Highlight();

    MenuItem* homeItem = nullptr;
    MenuItem* nextItem = nullptr;
    Menu* nextMenu = nullptr;

private:
    enum Button { Home = 1001, Next = 1005 };

    MenuItem* createButton(const std::string& file, Button button);
    void ActionOnSettingPanel(MenuItem& item);
};
