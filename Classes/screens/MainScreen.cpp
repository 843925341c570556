/*
 * Builds the title screen, starts its timed entrance and then answers touches. A finger coming
 * down is offered to the buttons, the cast and the title in turn, unless the language popup is
 * open; the spoken title locks itself and the play button for its duration. The gear folds three
 * buttons in and out of the left column, with tagged actions so that a new fold can replace an old
 * one. Play shuts off all input first and changes the scene a moment later. The music and effects
 * settings live in shared state, from which pictures and volumes are derived.
 */
#include "Classes/screens/MainScreen.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/Random.h"
#include "Classes/foundation/demoClass.h"
#include "Classes/screens/Clouds.h"
#include "Classes/screens/GameTitle.h"
#include "Classes/screens/LanguageSelection.h"
#include "Classes/screens/LevelScreen.h"
#include "Classes/screens/ParticleSetup.h"
#include "Classes/screens/TitleCast.h"
#include "Classes/screens/TransitionRoundFade.h"

namespace {

constexpr float kNarrowing = 0.8F;
constexpr float kBackgroundWidening = 1.3F;
constexpr float kGearX = 61;
constexpr float kGearY = 689;
constexpr int kOpaque = 255;

// With tags, a fold or a pulse can be stopped alone. The endless rocking of the music button
// carries no tag and so survives both.
enum ActionTag { Folding = 1, Pulsing };

Vec2 inLeftColumn(float x, float y = kGearY)
{
    return fit(x, y) - Vec2{I5_Width, 0};
}

// Only 1 counts as on; any other value shows the button as off.
const char* musicPicture()
{
    return music == 1 ? "Main_sound-on.png" : "main_soundof.png";
}

const char* effectsPicture()
{
    return sound_flag == 1 ? "mainscreen_bg_sound_on.png" : "mainscreen_bg_sound_off.png";
}

// A button that pulses while it folds in must end folded, at `rest` 0.
void pulse(Sprite* button, float seconds, float rest = fitScale())
{
    button->stopActionByTag(Pulsing);
    button->run(sequence(scaleTo(seconds, fitScale(1.1F)), scaleTo(seconds, rest)), Pulsing);
}

// A turn to 360 degrees from 0 takes the shorter way, which is no way at all: the button stays as it is and
// keeps taking taps.
void turnToFullCircle(Sprite* button)
{
    button->run(sequence(rotateTo(0.5F, 360), delay(1)));
}

} // namespace

MainScreen::MainScreen()
{
    // Must be set before the left column is built, because inLeftColumn subtracts it from every x.
    I5_Width = 130;
    // The level map uses this as the index of its opening view, so a map reached from the title
    // starts at view 0, unless it is the first one and makes its tour.
    Running_View = 0;
    isMainScreen = true;
    textures().removeAll();
    scheduleOnce(&MainScreen::showCustomPopup, 0.8F);
    scheduleOnce(&MainScreen::ShowMorebutton, 1);
    scheduleOnce(&MainScreen::EntryVocal, 1);
    scheduleOnce(&MainScreen::TouchOn, 2.5F);
    scheduleOnce(&MainScreen::Enable_KeyBack, 3);

    parOBJ = addChild(ParticleSetup::create(), 1000);
    addScenery();
    title_ = addChild(make<GameTitle>(), 2);
    cast_ = addChild(make<TitleCast>(), 31);
    addPlayButton();
    addLeftColumn();
    Effect();
    // The exchange returns the old value, so only the first title screen of a run opens its column
    // unasked. The three buttons must exist by then.
    if (!std::exchange(isFirstTime, true))
        toggleFoldOut();

    TouchOn();
    followBanner(kNarrowing);
    setScaleX(kNarrowing);
}

void MainScreen::addScenery()
{
    for (const char* file : {"Main_sky-bg.png", "main_rays BG.png"})
        createSprite(this, file, fit(512, 596))->setScale(fit(kBackgroundWidening, 1));
    createParticles(this, "SkyParticle.plist", fit(512, 600))->setScale(fit(2, 1));
    addClouds();
    createBackground(this, "Main_front-bg.png")->setScale(fit(kBackgroundWidening, 1));
    createSprite(this, "BusView_front2.png", fit(356.195068, 382.946167))->setScale(fitScale(0.5F));
}

void MainScreen::addClouds()
{
    const auto crossing = [](CloudPass pass, int startX) {
        const Vec2 start = fit(startX, 696 + randomBelow(41));
        return drift(pass, start, fit(1500, 696 + randomBelow(41)));
    };
    for (const CloudPass pass : {CloudPass{0, 20}, {1, 22}, {5, 20}, {10, 22}, {14, 20}, {20, 22}})
        createCloud(this)->run(forever(crossing(pass, -200)));
    // One is already on its way, so that the sky does not start empty.
    createCloud(this)->run(crossing({0, 20}, 300 + randomBelow(301)));
}

void MainScreen::addPlayButton()
{
    playButton_ = createSprite(this, "Main_play.png", fit(620, 54.200134), 2);
    playButton_->setScale(0);
    // After 1.1 seconds the button grows from nothing while it rises by 150, from 54.2 to 204.2.
    // The rays are its child and so grow and rise with it.
    playButton_->run(
        sequence(delay(1.1F), spawn(scaleTo(0.5F, fitScale()), moveTo(0.5F, fit(620, 204.200134)))));
    playRays_ = createSprite(playButton_, "main_rays title.png", {100, 100}, -1);
}

void MainScreen::addLeftColumn()
{
    musicButton_ = createSprite(this, musicPicture(), inLeftColumn(kGearX));
    effectsButton_ = createSprite(this, effectsPicture(), fit(kGearX, kGearY), 5);
    shareButton_ = createSprite(this, "main_share.png", inLeftColumn(kGearX), 5);
    for (Sprite* folded : {musicButton_, effectsButton_, shareButton_})
        folded->setScale(0);
    audio().setEffectsVolume(sound_flag == 1 ? 1 : 0);

    const auto slideIn = [this](const char* file, float y, int zOrder) {
        Sprite* button = createSprite(this, file, inLeftColumn(-kGearX, y), zOrder);
        button->run(sequence(delay(1), moveTo(0.3F, inLeftColumn(kGearX, y))));
        return button;
    };
    gear_ = slideIn("main_setting.png", kGearY, 5);
    languageButton_ = slideIn("MC_Level_Multi.png", 600, 0);
}

void MainScreen::Effect()
{
    playRays_->run(forever(rotateBy(1.5F, 360)));
    for (Sprite* button : {musicButton_, gear_})
        button->run(forever(rotateTo(1, -5), rotateTo(1, 5)));
    languageButton_->run(forever(delay(2), scaleTo(0.7F, fit(0.9F, 0.9F)), scaleTo(0.7F, fit(1, 1))));
}

void MainScreen::showCustomPopup()
{
    ShowMorebutton();
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
}

void MainScreen::ShowMorebutton()
{
    isMultiLanguagePopupOpen = false;
    demoClass::QELPromotion_ShowMoreButton();
}

void MainScreen::EntryVocal()
{
    audio().playMusic("MAIN SCREEN.mp3");
    sayTitle();
}

void MainScreen::sayTitle()
{
    // The lock is set from the start and first lifted 2.07 seconds after EntryVocal, which itself
    // waits 1 second. Play therefore cannot be pressed before about 3.07 seconds, when the timers
    // for touch and back key have already run.
    titleLocked_ = true;
    playSound("pebble cove voyage.mp3");
    scheduleOnce(&MainScreen::TitleEnable, 2.07F);
}

void MainScreen::fingerDown(const Touch& touch)
{
    if (isMultiLanguagePopupOpen)
        return;
    const Vec2 point = toNodeSpace(touch.location);
    // A touch taken by a button still goes on to the cast and the title.
    pressButtonAt(point);
    cast_->tap(point);
    if (!titleLocked_ && title_->isAt(point)) {
        title_->answerTap();
        sayTitle();
    }
}

void MainScreen::fingerUp(const Touch& touch)
{
    const Vec2 point = toNodeSpace(touch.location);
    logLine("\n%1f*POSX,%1f*POSY", point.x, point.y);
}

void MainScreen::backKeyPressed()
{
    audio().stopAllEffects();
    // A popup whose choice is already made stays open but still counts as found, so the key does
    // not reach the title screen behind it.
    if (!LanguageSelection::closeOn(*this))
        demoClass::backKeyOnTitle();
}

void MainScreen::pressButtonAt(Vec2 point)
{
    const auto unfoldedAt = [&](const Sprite* button) { return foldOutOpen_ && button->hit(point); };
    // The gear is asked first because folded buttons rest at its very place. The chain lets one
    // touch press one button at most.
    if (gear_->hit(point)) {
        TapSound();
        toggleFoldOut();
    } else if (playButton_->hit(point) && !titleLocked_) {
        play();
    } else if (languageButton_->hit(point)) {
        openLanguages();
    } else if (musicButton_->hit(point) && musicButton_->opacity() == kOpaque) {
        // This button rocks without end, so its rotation cannot be tested for 0 as with the two
        // below; its opacity shows whether it is ready.
        toggleMusic();
    } else if (unfoldedAt(shareButton_) && shareButton_->rotation() == 0) {
        share();
    } else if (unfoldedAt(effectsButton_) && effectsButton_->rotation() == 0) {
        toggleEffects();
    }
}

void MainScreen::toggleFoldOut()
{
    foldOutOpen_ = !foldOutOpen_;
    // Open places lie 90 apart, counted from the gear at 61. Folding in shrinks for 0.8 seconds
    // but slides for only 0.5, so a button reaches the gear before it has vanished.
    const std::pair<Sprite*, float> row[] = {{musicButton_, 151}, {effectsButton_, 241}, {shareButton_, 331}};
    for (const auto& [button, openX] : row) {
        // Whatever is left of the last fold would fight this one.
        button->stopActionByTag(Folding);
        button->stopActionByTag(Pulsing);
        Action* resize = foldOutOpen_ ? scaleTo(0.2F, fitScale()) : scaleTo(0.8F, 0);
        Action* slide = moveTo(0.5F, inLeftColumn(foldOutOpen_ ? openX : kGearX));
        button->run(sequence(delay(0.2F), spawn(slide, resize)), Folding);
    }
}

void MainScreen::play()
{
    pulse(playButton_, 0.1F);
    demoClass::QELPromotion_HideMoreButton();
    isMainScreen = false;
    // Touch and back key go off at once, so that no second way out can start before navigate runs.
    // Its 0.2 seconds match the pulse, 0.1 up and 0.1 down.
    TouchOff();
    Disable_KeyBack();
    parOBJ->ResetParticle(false, playButton_->position(), 0.1F);
    scheduleOnce(&MainScreen::navigate, 0.2F);
}

void MainScreen::navigate()
{
    director().replaceScene(TransitionRoundFade::create(2, LevelScreen::scene()));
}

void MainScreen::openLanguages()
{
    TapSound();
    pulse(languageButton_, 0.5F);
    demoClass::QELPromotion_HideMoreButton();
    // The tag is how closeOn finds the popup again. The popup's constructor sets the flag that
    // makes fingerDown ignore touches.
    addChild(LanguageSelection::create(), 10000000, LanguageSelection::kTag);
}

void MainScreen::toggleMusic()
{
    // The button takes no taps until it is quite opaque again.
    musicButton_->setOpacity(kOpaque - 1);
    // The pulse below lasts 1 second, so it is over before the button answers again at 1.1.
    musicButton_->run(sequence(delay(1.1F), fadeIn(0)));
    TapSound();
    pulse(musicButton_, 0.5F, foldOutOpen_ ? fitScale() : 0);
    // Flipped before the picture and the volume are set, since both are read from it.
    music = music == 1 ? 0 : 1;
    musicButton_->setPicture(musicPicture());
    audio().setMusicVolume(static_cast<float>(music));
}

void MainScreen::toggleEffects()
{
    turnToFullCircle(effectsButton_);
    sound_flag = sound_flag == 1 ? 0 : 1;
    effectsButton_->setPicture(effectsPicture());
    // Either way the tap starts while effects are on.
    if (sound_flag == 1) {
        audio().setEffectsVolume(1);
        TapSound();
    } else {
        TapSound();
        audio().setEffectsVolume(0);
    }
}

void MainScreen::share()
{
    TouchOff();
    // The constructor's own TouchOn timer may still be waiting; left in place, it could end this
    // pause of 2 seconds early.
    unschedule(&MainScreen::TouchOn);
    scheduleOnce(&MainScreen::TouchOn, 2);
    turnToFullCircle(shareButton_);
    TapSound();
    if (saveScreenshot())
        demoClass::Open_Share_Sheet();
    else
        logLine("The picture to share, %s, could not be saved", demoClass::kSharedPicture);
}

// The screen without its left column, and at its full height whatever a banner has taken.
bool MainScreen::saveScreenshot()
{
    Node& scene = *parent();
    // Hiding leaves scale, place and running actions alone, so the column comes back folded or
    // open as it was.
    const auto showColumn = [this](bool shown) {
        for (Sprite* button : {languageButton_, musicButton_, effectsButton_, shareButton_, gear_})
            button->setVisible(shown);
    };
    const float sceneHeight = scene.scaleY();
    const float ownHeight = scaleY();
    logLine("getsscalex===%f", scene.scaleX());

    showColumn(false);
    scene.setScaleY(1);
    setScaleY(1);
    // The result is kept until the heights and the column are restored, so a failed save leaves
    // the screen as it was too.
    const bool saved = director().saveImage(scene, {1024, 768}, demoClass::kSharedPicture);
    setScaleY(ownHeight);
    scene.setScaleY(sceneHeight);
    showColumn(true);
    return saved;
}

void MainScreen::TapSound()
{
    playSound("Other button.mp3");
}
