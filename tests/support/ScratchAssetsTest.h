#pragma once

#include "engine/base/Assets.h"
#include "engine/image/Image.h"
#include "tests/support/EngineTest.h"

#include <fstream>

// A temporary folder that goes with all that is in it.
struct ScratchFolder {
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(folder); }

    void write(const std::string& name, const std::string& contents) const
    {
        std::ofstream(folder / name, std::ios::binary) << contents;
    }

    const std::filesystem::path folder = makeTemporaryFolder();
};

// An engine whose only assets are those that the test writes.
class ScratchAssetsTest : public ScratchFolder, public EngineTest {
protected:
    ScratchAssetsTest() : EngineTest({.seed = 1, .dataFolder = {}, .assetFolder = folder, .locale = "en"}) {}
};

// `text` with the first `part` in it replaced.
inline std::string replaced(std::string text, const std::string& part, const std::string& replacement)
{
    return text.replace(text.find(part), part.size(), replacement);
}
