/*
 * Draws the basin and the tap in several drawing orders, with the stream at 6 behind the front
 * parts at 7, and turns the water on and off. openTap() has to come before closeTap(), which stops
 * the loop whose id openTap() stored.
 */
#include "Classes/phases/Phase1_WashBasin.h"

#include "Classes/foundation/Builders.h"

Phase1_WashBasin::Phase1_WashBasin(Layer* scene)
{
    createSprite(scene, "Phase1_Platform.png", fit(512, 140), kInside)->setScaleX(1.3F * ScreenRatioX());
    createSprite(scene, "Phase1_Wash_Besin_Part1.png", fit(512, 245), kInside);
    createSprite(scene, "Phase1_Wash_Besin_Part2.png", fit(512, 200), kInside)->setVisible(false);
    createSprite(scene, "Phase1_Wash_Besin_Part3.png", fit(512, 245), 7);

    stream = createSprite(scene, "phase1_water_1.png", fit(476, 240), 6);
    stream->setVisible(false);
    // The frames run even while the stream is hidden, so openTap() only has to show it.
    stream->run(forever(playFrames(numberedFrames("phase1_water_", 1, 5), 0.2F)));

    createSprite(scene, "phase1_cock-2.png", fit(461, 289), 7);
    tapHandle = createSprite(scene, "phase1_cock-Closed.png", fit(445, 247), 7);
    tapHandle->setAnchor({0.43F, 0.32F});
}

void Phase1_WashBasin::openTap()
{
    tapHandle->setPicture("phase1_cock-Open.png");
    stream->setVisible(true);
    playSound("Tap_On.mp3");
    pouringSound = loopSound("water pour in glass NEW.mp3");
}

void Phase1_WashBasin::closeTap()
{
    tapHandle->setPicture("phase1_cock-Closed.png");
    // Runs beside the endless frames, and the water vanishes shortly after the handle turns.
    stream->run(sequence(delay(0.2F), hide()));
    playSound("Tap_On.mp3");
    audio().stopEffect(pouringSound);
}
