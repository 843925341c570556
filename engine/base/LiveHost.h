#pragma once

#include "engine/base/Host.h"

#include <chrono>
#include <random>

namespace engine {

// The base of hosts that people play on: time is real and every run is different.
class LiveHost : public Host {
public:
    void setFolders(const std::filesystem::path& assets, const std::filesystem::path& writable)
    {
        assetFolder_ = assets;
        writableFolder_ = writable;
    }

    std::filesystem::path assetFolder() override { return assetFolder_; }
    std::filesystem::path writableFolder() override { return writableFolder_; }
    double now() override { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    std::uint32_t random() override { return random_(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
    std::mt19937 random_{std::random_device()()};
    std::filesystem::path assetFolder_ = "assets";
    std::filesystem::path writableFolder_ = ".";
};

} // namespace engine
