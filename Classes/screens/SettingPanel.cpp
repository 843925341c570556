/*
 * Builds the home and next buttons and sends both to one handler, which tells them apart by tag.
 * Home goes back to the level screen, and next opens the phase after Running_View.
 */
#include "Classes/screens/SettingPanel.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/demoClass.h"
#include "Classes/screens/LevelScreen.h"
#include "Classes/screens/Navigation.h"
#include "Classes/screens/TransitionRoundFade.h"

SettingPanel::SettingPanel()
    : homeItem(createButton("Setting_menu.png", Home)), nextItem(createButton("setting_next.png", Next))
{
    constexpr int kLastPhase = 11;
    const Vec2 outward{I5_Width, 0};
    homeItem->setPosition(fit(80, 711) - outward);
    addChild(Menu::create({homeItem}));
    nextMenu = addChild(Menu::create({nextItem}));
    // There is no phase to open after the eleventh, so its next button is parked. Elsewhere
    // I5_Width pushes this button right by as much as it pushes home left.
    nextMenu->setPosition(Running_View == kLastPhase ? kParked : fit(950, 711) + outward);
}

MenuItem* SettingPanel::createButton(const std::string& file, Button button)
{
    MenuItem* item = MenuItem::create(file, [this](MenuItem& pressed) { ActionOnSettingPanel(pressed); });
    item->setTag(button);
    item->setScale(fitScale());
    return item;
}

void SettingPanel::Next_Button_Highlight()
{
    nextItem->run(forever(scaleTo(0.3F, fitScale(1.2F)), scaleTo(1, fitScale())));
}

void SettingPanel::ActionOnSettingPanel(MenuItem& item)
{
    leavePhase();
    demoClass::QELPromotion_HideMoreButton();
    playSound("Other button.mp3");
    textures().removeAll();
    if (item.tag() == Home) {
        director().replaceScene(TransitionRoundFade::create(1.5F, LevelScreen::scene()));
        return;
    }
    // Both are switched off so that a second press cannot advance another phase.
    nextMenu->setEnabled(false);
    nextItem->setEnabled(false);
    openPhase(Running_View + 1);
}
