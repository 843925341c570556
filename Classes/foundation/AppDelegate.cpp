/*
 * Prepares the shared state and the stored settings, then starts the first scene, and later
 * silences and restores the game around its time in the background. The order at launch matters:
 * sizes, language and ratios are in place before the scene that may read them is built.
 */
#include "Classes/foundation/AppDelegate.h"

#include "Classes/foundation/GoogleAnalytics.h"
#include "Classes/foundation/Languages.h"
#include "Classes/foundation/SharedState.h"
#include "Classes/foundation/SkeletonDataCache.h"
#include "Classes/foundation/demoClass.h"
#include "Classes/screens/SplashActivity.h"

bool AppDelegate::finishedLaunching()
{
    My_ScreenSize = {1024, 768};
    director().setDesignSize(My_ScreenSize);
    // The flags in the store outlast the process but the table of skeletons does not, so they are
    // cleared before a skeleton is asked for.
    SkeletonDataCache::forgetPreviousRun();
    I5_Width = 130;

    LanguageID = chosenLanguage();
    demoClass::My_LanguageCodeIs(LanguageID);

    store().setFloat("AdScaleRatio", 1);
    store().setFloat("Scale_Ratio", 1); // before the first scene, which reads it
    store().setBool("Ad_Gravity_Bottom", true);
    GoogleAnalytics::setTrackerWithTrackingId(PEBBLECOVE_ANALYTICS_ID);

    director().setFrameInterval(1.0 / 60);
    director().replaceScene(SplashActivity::scene());
    return true;
}

void AppDelegate::enteredBackground()
{
    director().pause();
    audio().pauseMusic();
    audio().pauseAllEffects();
    // Volumes go to zero here because the return raises them only if `music` and `sound_flag` are
    // on. What the player has switched off is resumed but stays silent.
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void AppDelegate::willEnterForeground()
{
    director().resume();
    audio().resumeMusic();
    audio().resumeAllEffects();
    if (music != 0)
        audio().setMusicVolume(0.3F);
    if (sound_flag != 0)
        audio().setEffectsVolume(1);
}

void AppDelegate::ShowFullScreenAd()
{
    host().callStatic({"org/gfxcore/lib/GfxcoreActivity", "showInterstitialAd", "()V"});
}
