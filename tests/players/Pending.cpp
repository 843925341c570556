/*
 * Weak definitions that throw when called, so the test program links even while a phase has no
 * player. Where an ordinary definition of the same function is linked in, the linker takes that
 * one instead.
 */
#include "tests/players/Players.h"

#include <stdexcept>

[[gnu::weak]] void playPhase2(Game&)
{
    throw std::runtime_error("not playable yet");
}

[[gnu::weak]] void playPhase3(Game&)
{
    throw std::runtime_error("not playable yet");
}

[[gnu::weak]] void playPhase4(Game&)
{
    throw std::runtime_error("not playable yet");
}

[[gnu::weak]] void playPhase5(Game&)
{
    throw std::runtime_error("not playable yet");
}

[[gnu::weak]] void playPhase7(Game&)
{
    throw std::runtime_error("not playable yet");
}

[[gnu::weak]] void playPhase10(Game&)
{
    throw std::runtime_error("not playable yet");
}

[[gnu::weak]] void playPhase11(Game&)
{
    throw std::runtime_error("not playable yet");
}
