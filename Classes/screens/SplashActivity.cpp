/*
 * Shows a picture and leaves the change to the title screen to a scheduled call, so that this
 * scene can be drawn first.
 */
#include "Classes/screens/SplashActivity.h"

#include "Classes/foundation/Builders.h"
#include "Classes/foundation/demoClass.h"
#include "Classes/screens/MainScreen.h"

SplashActivity::SplashActivity()
{
    demoClass::QELPromotion_HideMoreButton();
    if (My_ScreenSize.width != My_ScreenSize.height)
        createBackground(this, "splash_tovanix.png");
    schedule(&SplashActivity::redirect);
}

void SplashActivity::redirect()
{
    director().replaceScene(MainScreen::scene());
}
