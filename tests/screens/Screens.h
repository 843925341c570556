/*
 * Shared helpers for the screen tests: counting calls to the host, waiting for a title that
 * answers, comparing positions, and a temporary folder that lives as long as its object.
 */
#pragma once

#include "tests/support/Game.h"

#include <gmock/gmock.h>

#include <filesystem>

inline int timesCalled(const State& state, const std::string& method)
{
    return static_cast<int>(std::ranges::count(state.host, method));
}

// Until the title has been spoken and every button answers.
inline void settleOnTitle(Game& game)
{
    game.waitForScene("MainScreen");
    game.step(3.2);
}

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "it is at (" << arg.x << ", " << arg.y << ")";
    // Allows just under 1.5 units of distance.
    return (arg - Vec2{x, y}).length() < 1.5F;
}

// A writable folder that outlives one run of the game.
class DataFolder {
public:
    DataFolder() : path_(std::filesystem::temp_directory_path() / "pebblecove-screens-XXXXXX")
    {
        // mkdtemp writes the final name over the X's, so it needs a buffer of its own.
        std::string name = path_.string();
        if (!mkdtemp(name.data()))
            throw std::runtime_error("no temporary folder");
        path_ = name;
    }
    // A copy would remove the folder while the other still uses it.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder()
    {
        // Taking the error code keeps the destructor from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
