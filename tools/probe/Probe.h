#pragma once

#include "tools/drive/Driver.h"

#include <map>

// pebblecove-drive with a few more things to ask, for the tests and the benchmark. It only watches.
//
//   audio        the looping effects and the two volumes
//   draw N       from now on draws every Nth frame, and times the frames when N is 1
//   film N STEM  from now on saves every Nth frame as STEM0001.png and so on
//   timings      by scene since last asked: milliseconds of logic, of whole frames and of frames that built
//                the scene, and the processor's milliseconds that each whole frame took on all threads
//   layer        the milliseconds that one more full-screen blended layer adds to a frame drawn whole, in
//                order and without the kept picture
//   memory       resident and peak megabytes
//   check N [STEM]  from now on draws every frame, and compares every Nth with the same frame drawn whole and
//                in order into a picture of its own; the first that differs is saved as STEM-shown.png and
//                STEM-whole.png
//   differences  how many frames were compared, how many differed and where the first did
//   lose         from now on the surface holds junk before each frame, as a back buffer lost at each swap
//   context      the drawing context is lost with all that was in it, and a new one made
//   branch FILE C1; C2; ...
//                a copy of the game, split off now, runs the commands by itself and leaves its answer to the
//                last in FILE; this one answers at once and goes on untouched
class Probe : public Driver {
public:
    using Driver::Driver;

private:
    struct Timings {
        std::vector<double> logic;
        std::vector<double> frames;
        std::vector<double> builds;
        std::vector<double> processor;
    };

    nlohmann::json execute(const std::string& command, std::istringstream& words) override;
    void runFrame() override;
    void drawAndCompare();
    void drawWhole();
    // As a back buffer lost at a swap.
    void loseSurface();
    nlohmann::json takeTimings();
    double layerCost();
    nlohmann::json branch(std::istringstream& words);

    int drawEvery_ = 0;
    int filmEvery_ = 0;
    int filmed_ = 0;
    std::string filmStem_;
    long frames_ = 0;
    double inputMs_ = 0; // since the last frame: a tap may build a whole scene
    std::map<std::string, Timings> timings_;
    int checkEvery_ = 0;
    std::string checkStem_;
    bool loseEachFrame_ = false;
    long compared_ = 0;
    long differing_ = 0;
    std::string firstDifference_;
};
