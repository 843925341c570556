/*
 * Turns requests into static calls on Java classes, each given by class, method and JNI signature,
 * with at most one text argument; the full-screen ad goes through the app delegate instead.
 */
#include "Classes/foundation/demoClass.h"

#include "Classes/foundation/AppDelegate.h"
#include "engine/base/Host.h"

namespace {

constexpr const char* kActivity = "com/tovanix/pebblecovevoyage/pebblecovevoyage";
constexpr const char* kBridge = "com/zephyrlane/gfxcore/jni/AndroidJNI";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";

void tellActivity(const char* method)
{
    // The signature stands for no arguments and a result of the activity's own class. JNI looks a
    // method up by name and signature together, so both must match the Java side.
    engine::host().callStatic({kActivity, method, std::string("()L") + kActivity + ";"});
}

} // namespace

void demoClass::QELPromotion_ShowMoreButton()
{
    tellActivity("showMore");
}

void demoClass::QELPromotion_HideMoreButton()
{
    tellActivity("hideMore");
}

void demoClass::QELPromotion_ShowHomeScreenPopup(bool onTitle)
{
    tellActivity(onTitle ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int languageId)
{
    // The number travels as text, 3 as "3", because the signature takes a string.
    engine::host().callStatic({kActivity, "call_multilang", kTakesText, std::to_string(languageId)});
}

void demoClass::Open_Share_Sheet()
{
    engine::host().callStatic({kBridge, "SaveImageAndroidJNI", kTakesText, kSharedPicture});
}

void demoClass::ShowFullScreenAd()
{
    AppDelegate::ShowFullScreenAd();
}

void demoClass::backKeyOnTitle()
{
    tellActivity("getInstance");
}
