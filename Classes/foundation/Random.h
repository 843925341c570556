/*
 * Turns the host's random numbers into whole numbers, coin flips, fractions and picks from a list.
 */
#pragma once

#include "engine/base/Host.h"

// From 0 up to, but not including, `count`.
inline int randomBelow(int count)
{
    // `count` must be above zero, as the remainder of a division by zero is undefined. So randomOf
    // needs a list that is not empty.
    return static_cast<int>(engine::host().random() % static_cast<std::uint32_t>(count));
}

inline bool coinFlip()
{
    return (engine::host().random() & 1U) != 0;
}

inline float randomBetween(float low, float high)
{
    return low + (high - low) * static_cast<float>(engine::host().random() / 4294967296.0);
}

template <class List>
const auto& randomOf(const List& list)
{
    return list[randomBelow(static_cast<int>(std::size(list)))];
}
