#pragma once

#include "engine/All.h"

// The game is written in the engine's vocabulary throughout.
using namespace engine;

// What the screens share. It lasts as long as the process and none of it is stored.

// The phase that runs or is about to (1 to 11); 0 on the title screen.
inline int Running_View = 1;
inline Size My_ScreenSize;
// The percentage of the height left to the game by a banner; negative when the banner is at the top.
inline float ScalePixels = 100;
// A new ScalePixels waits to be applied.
inline bool IsScaleWithAnimation = false;
// A horizontal offset of the layout: 130, or 0 from phase 4 or 11 until the title screen is built again.
inline int I5_Width = 0;
inline int LanguageID = 0;
inline int music = 1;
inline int sound_flag = 1;

inline float ScreenRatioX()
{
    return My_ScreenSize.width / (My_ScreenSize.width < My_ScreenSize.height ? 768.0F : 1024.0F);
}

inline float ScreenRatioY()
{
    return My_ScreenSize.height / (My_ScreenSize.width > My_ScreenSize.height ? 768.0F : 1024.0F);
}

inline float ScreenRatio()
{
    return (ScreenRatioX() + ScreenRatioY()) / 2;
}

// A position or a pair of scales, multiplied by the screen ratios.
inline Vec2 fit(Vec2 design)
{
    return {design.x * ScreenRatioX(), design.y * ScreenRatioY()};
}

template <class X, class Y>
Vec2 fit(X x, Y y)
{
    return fit(Vec2{x, y});
}

// A uniform scale, multiplied by the mean screen ratio.
inline float fitScale(float scale = 1)
{
    return scale * ScreenRatio();
}

inline Vec2 screenCentre()
{
    return {My_ScreenSize.width / 2, My_ScreenSize.height / 2};
}

// Where things wait out of sight.
constexpr Vec2 kParked{10000, 10000};

// Two ways of writing a point to the log, for whoever is laying a scene out.
inline void logPoint(Vec2 point, const char* label = "")
{
    logLine("%sccp(POSX*%2.0f,POSY*%2.0f)", label, point.x, point.y);
}

inline void logPosition(Vec2 point, const char* label = "")
{
    logLine("%sPOSX*%0.0f,POSY*%0.0f", label, point.x, point.y);
}
