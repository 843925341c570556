/*
 * Counts one-second ticks and turns sad at the 35th, when the timer stops itself; cheerUp resets
 * both and halts the count until startWaiting.
 */
#include "Classes/phases/WaitingKitten.h"

namespace {

constexpr int kSecondsUntilSad = 35;

} // namespace

void WaitingKitten::cheerUp()
{
    isSad = false;
    noTouchTicks = 0;
    unschedule(&WaitingKitten::user_Did_Not_Touch_Since_Long_Time);
}

void WaitingKitten::startWaiting()
{
    schedule(&WaitingKitten::user_Did_Not_Touch_Since_Long_Time, 1);
}

void WaitingKitten::user_Did_Not_Touch_Since_Long_Time()
{
    if (++noTouchTicks < kSecondsUntilSad)
        return;
    isSad = true;
    noTouchTicks = 0;
    unschedule(&WaitingKitten::user_Did_Not_Touch_Since_Long_Time);
}
