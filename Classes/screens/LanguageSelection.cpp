#include "Classes/screens/LanguageSelection.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Languages.h"
#include "Classes/foundation/demoClass.h"
#include "Classes/screens/MainScreen.h"

namespace {

constexpr int kBackdropTag = 1000;
constexpr int kCloseTag = 1001;

struct Choice {
    int language; // its index in DeviceLanguageTable
    Vec2 place;
};

// The columns stand at equal steps between the outer two, so that the gaps between the cards are alike.
constexpr float kLeftColumn = 269;
constexpr float kColumnStep = (765 - kLeftColumn) / 3;
constexpr float column(int index)
{
    return kLeftColumn + kColumnStep * static_cast<float>(index);
}

// A button's tag and the number of its picture are its position here.
constexpr Choice kChoices[] = {
    {54, {column(0), 594}}, {19, {column(1), 594}}, {10, {column(2), 594}},       {15, {column(3), 594}},
    {41, {column(0), 393}}, {29, {column(1), 393}}, {26, {column(2), 393}},       {34, {column(3), 393}},
    {2, {column(0), 201}},  {21, {column(1), 201}}, {kEnglish, {column(2), 201}},
};

} // namespace

LanguageSelection::LanguageSelection()
{
    isMultiLanguagePopupOpen = true;
    demoClass::QELPromotion_HideMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);

    // The backdrop is a button so that it keeps touches from the screen behind.
    MenuItem* backdrop = addButton("Complete_PopupBg.png", kBackdropTag, screenCentre());
    backdrop->setScale(fit(1.2F, 1));
    createSprite(backdrop, "PopUp_Box.png", backdrop->localBox().centre())->setRotation(90);

    addButton("PopUp_Close.png", kCloseTag, fit(880, 691), 10)->setScale(fitScale());
    for (int tag = 0; tag < std::ssize(kChoices); ++tag)
        addButton(numbered("Language_", tag), tag, fit(kChoices[tag].place))->setScale(fitScale(0.6F));
}

bool LanguageSelection::closeOn(const Node& screen)
{
    auto* popup = dynamic_cast<LanguageSelection*>(screen.childByTag(kTag));
    // After a choice the popup must stay, because its timer brings the new title screen.
    if (popup && !popup->isScheduled(&LanguageSelection::navigate))
        popup->close();
    return popup != nullptr;
}

MenuItem* LanguageSelection::addButton(const std::string& file, int tag, Vec2 position, int zOrder)
{
    MenuItem* item = MenuItem::create(file, [this](MenuItem& pressed) { Button_TouchMethod(pressed); });
    item->setTag(tag);
    addChild(Menu::create({item}), zOrder)->setPosition(position);
    return item;
}

void LanguageSelection::Button_TouchMethod(const MenuItem& item)
{
    if (item.tag() == kBackdropTag)
        return;
    playSound("Other button.mp3");
    if (item.tag() == kCloseTag)
        close();
    else
        choose(kChoices[item.tag()].language);
}

void LanguageSelection::choose(int language)
{
    isMultiLanguagePopupOpen = false;
    LanguageID = language;
    storeLanguageChoice(language);
    // Out of sight and out of reach of any other finger.
    setPosition(564654592.0F, 56456456.0F);
    demoClass::My_LanguageCodeIs(language);
    scheduleOnce(&LanguageSelection::navigate, 0.2F);
}

void LanguageSelection::close()
{
    isMultiLanguagePopupOpen = false;
    demoClass::QELPromotion_ShowMoreButton();
    if (isMainScreen)
        demoClass::QELPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

void LanguageSelection::navigate()
{
    // The screen beneath may have been left in the meantime.
    if (director().acceptsInput())
        director().replaceScene(MainScreen::scene());
}
