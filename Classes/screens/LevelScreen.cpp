#include "Classes/screens/LevelScreen.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/demoClass.h"
#include "Classes/screens/LanguageSelection.h"
#include "Classes/screens/LevelMap.h"
#include "Classes/screens/MainScreen.h"
#include "Classes/screens/Navigation.h"
#include "Classes/screens/TransitionRoundFade.h"

namespace {

// A touch that travels this far is a drag.
constexpr float kDragDistance = 30;

// The map's position that shows a level's icon and the next one, whole and clear of the buttons; 0 is the
// map's lower left corner. Levels 5 and 6 share a view.
Vec2 cameraPoint(int level)
{
    constexpr Vec2 kViews[] = {{0, 0},         {-1069, -1620}, {-990, -1242}, {-1718, -1144},
                               {-2018, -1244}, {-2519, -868},  {-2519, -868}, {-2308, -102},
                               {-1768, -172},  {-962, -116},   {-414, -176},  {-6, -268}};
    return fit(kViews[level]);
}

// Icons 4 and 6 stand too far above the next one for both to be seen at once, so the view glides on to it.
bool glidesOn(int level)
{
    return level == 4 || level == 6;
}

} // namespace

LevelScreen::LevelScreen()
{
    isMainScreen = false;
    demoClass::QELPromotion_ShowMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    audio().playMusic("LEVEL SCREEN.mp3");
    audio().setMusicVolume(music == 1 ? 1 : 0);

    map_ = addChild(make<LevelMap>());
    startCamera();
    createParticles(this, "Cloud_Particle1.plist", fit(2218, 2860))->setScale(fit(2, 2));
    homeMenu_ = addButton("setting_home.png", 70, &LevelScreen::back_Clicked);
    languageMenu_ = addButton("MC_Level_Multi.png", 180, &LevelScreen::multi_Cliked);

    scheduleOnce(&LevelScreen::Load_Full_Ad, 1.5F);
    scheduleOnce(&LevelScreen::Enable_KeyBack, 2.5F);
    followBanner(1);
}

// The first map of a run tours the day from its end to its start.
void LevelScreen::startCamera()
{
    if (std::exchange(isLevelFirstTime, true)) {
        map_->setPosition(cameraPoint(Running_View));
        if (glidesOn(Running_View))
            schedule(&LevelScreen::glideOnOnceSeen);
        Set_TouchOn();
        return;
    }
    map_->setPosition(cameraPoint(11));
    std::vector<Action*> tour;
    for (const int level : {9, 7, 5, 3, 1})
        tour.push_back(moveTo(1, cameraPoint(level)));
    tour.push_back(call([this] { Set_TouchOn(); }));
    map_->run(sequence(tour));
}

// A second after the way in has opened, so that the icon just left is seen first.
void LevelScreen::glideOnOnceSeen()
{
    if (director().isInTransition())
        return;
    unschedule(&LevelScreen::glideOnOnceSeen);
    map_->run(sequence(delay(1), moveTo(1, cameraPoint(Running_View + 1))));
}

Menu* LevelScreen::addButton(const std::string& file, float x, void (LevelScreen::*handler)())
{
    MenuItem* item = MenuItem::create(file, [this, handler](MenuItem&) {
        if (!isMultiLanguagePopupOpen)
            (this->*handler)();
    });
    item->setScale(fit(1, 1.2F));
    item->run(forever(delay(2), scaleTo(0.5F, fit(1.1F, 1.2F)), scaleTo(0.5F, fit(1, 1.2F))));
    Menu* menu = addChild(Menu::create({item}));
    menu->setPosition(fit(x, 710));
    return menu;
}

void LevelScreen::disableButtons()
{
    homeMenu_->setEnabled(false);
    languageMenu_->setEnabled(false);
}

void LevelScreen::Load_Full_Ad()
{
    demoClass::ShowFullScreenAd();
}

void LevelScreen::fingerDown(const Touch& touch)
{
    map_->stopAllActions(); // the finger takes the map from a glide
    const Vec2 point = toNodeSpace(touch.location);
    const Vec2 offset = point - map_->position();
    grab_ = Grab{touch.finger, point, {std::trunc(offset.x), std::trunc(offset.y)}};
}

bool LevelScreen::holdsMap(const Touch& touch) const
{
    return grab_ && grab_->finger == touch.finger && !isMultiLanguagePopupOpen;
}

void LevelScreen::fingerMoved(const Touch& touch)
{
    if (!holdsMap(touch))
        return;
    logLine("Bg_Layer X %f", map_->x());
    logLine("Bg_Layer Y %f", map_->y());
    const Vec2 wanted = toNodeSpace(touch.location) - grab_->offset;
    const Vec2 lowest = fit(-3072, -2304) + Vec2{2 * I5_Width, 0};
    map_->setPosition(std::clamp(wanted.x, lowest.x, 0.0F), std::clamp(wanted.y, lowest.y, 0.0F));
}

void LevelScreen::fingerUp(const Touch& touch)
{
    if (!holdsMap(touch))
        return;
    const bool tapped = (toNodeSpace(touch.location) - grab_->start).length() < kDragDistance;
    grab_.reset();
    const Vec2 onMap = map_->toNodeSpace(touch.location);
    if (const auto level = map_->levelAt(onMap); level && tapped && !levelChosen_)
        chooseLevel(*level);
    logPoint(onMap);
}

// A touch that the system takes away is no tap.
void LevelScreen::touchCancelled(const Touch& touch)
{
    if (holdsMap(touch))
        grab_.reset();
}

void LevelScreen::chooseLevel(int level)
{
    levelChosen_ = true;
    disableButtons();
    Running_View = level;
    playSound("particle 1.mp3");
    map_->sparkleAt(level);
    unschedule(&LevelScreen::Enable_KeyBack);
    Disable_KeyBack();
    scheduleOnce(&LevelScreen::navigate_To_Level, 1.5F);
}

void LevelScreen::navigate_To_Level()
{
    demoClass::QELPromotion_HideMoreButton();
    openPhase(Running_View);
}

void LevelScreen::back_Clicked()
{
    disableButtons();
    setTouchEnabled(false);
    playSound("Other button.mp3");
    director().replaceScene(TransitionRoundFade::create(1.5F, MainScreen::scene()));
}

void LevelScreen::multi_Cliked()
{
    demoClass::QELPromotion_HideMoreButton();
    playSound("Other button.mp3");
    addChild(LanguageSelection::create(), 1000, LanguageSelection::kTag);
}

void LevelScreen::backKeyPressed()
{
    audio().stopAllEffects();
    if (!LanguageSelection::closeOn(*this))
        director().replaceScene(TransitionFade::create(0.2F, MainScreen::scene()));
}
