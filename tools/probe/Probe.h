#pragma once

#include "tools/drive/Driver.h"

#include <map>

// pebblecove-drive with a few more things to ask, for the tests and the benchmark. It only watches.
//
//   audio        the looping effects and the two volumes
//   draw N       from now on draws every Nth frame, and times the frames when N is 1
//   film N STEM  from now on saves every Nth frame as STEM0001.png and so on
//   timings      milliseconds by scene since last asked: logic, whole frames, and frames that built the scene
//   layer        the milliseconds that one more full-screen blended layer adds to a frame
//   memory       resident and peak megabytes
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
    };

    nlohmann::json execute(const std::string& command, std::istringstream& words) override;
    void runFrame() override;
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
};
