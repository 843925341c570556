/*
 * Runs the game without a device, with time and chance in the caller's hands. The clock is a count
 * of frames that stands still between calls of stepFrame(), and the random numbers follow from the
 * seed. Sounds, platform calls and missing assets are gathered in public lists for the caller to
 * read.
 */
#pragma once

#include "engine/base/Host.h"

#include <random>
#include <vector>

// A host whose clock moves only when told to, and which writes down what the game asks of it.
class SteppedHost : public engine::Host {
public:
    struct Options {
        std::uint32_t seed = 1;
        std::filesystem::path dataFolder; // a fresh temporary one when empty
        std::filesystem::path assetFolder = PEBBLECOVE_BUILT_ASSETS;
        std::string locale = "en";
    };

    explicit SteppedHost(Options options);
    ~SteppedHost() override;

    void stepFrame() { ++frames_; }

    // Sixty frames make a second, so 90 steps give 1.5. Dividing the count keeps rounding errors
    // from adding up.
    double now() override { return static_cast<double>(frames_) / 60; }
    std::uint32_t random() override { return random_(); }
    std::filesystem::path assetFolder() override { return options_.assetFolder; }
    std::filesystem::path writableFolder() override { return options_.dataFolder; }
    std::string languageCode() override;
    bool callStatic(const engine::HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
    bool hasSpeaker() override { return false; }
    bool timesSounds() override { return true; }
    void soundStarted(const std::string& file) override { sounds.push_back(file); }
    void assetMissing(const std::string& name) override { missing.push_back(name); }

    // Each list keeps the order of the calls, repeats included, and this class does not empty
    // them.
    std::vector<std::string> sounds;
    std::vector<std::string> calls;
    std::vector<std::string> missing;

private:
    // Stays ahead of ownsDataFolder_ and random_, whose initialisers read it.
    Options options_;
    bool ownsDataFolder_;
    std::mt19937 random_;
    std::int64_t frames_ = 0;
};

// Each call makes another folder, which the caller has to remove.
std::filesystem::path makeTemporaryFolder();
