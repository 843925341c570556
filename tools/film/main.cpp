// Plays one phase to its end and saves a screenshot every so often, for looking at a change.

#include "tests/players/Players.h"

#include <stdexcept>

int main(int count, char** arguments)
{
    try {
        const int number = count == 4 ? std::stoi(arguments[1]) : 0;
        if (number < 1 || number > std::ssize(kDay))
            throw std::invalid_argument("usage: pebblecove-film PHASE SECONDS-BETWEEN-SHOTS FILE-STEM");
        Game game;
        game.openPhase(number);
        game.send("film " + std::to_string(std::lround(std::stod(arguments[2]) * 60)) + " " + arguments[3]);
        kDay[number - 1].play(game);
        game.step(3);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
