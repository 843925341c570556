// What the baker writes, the engine must read.

#include "engine/audio/Mp3Stream.h"
#include "engine/base/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Goes through the files in the asset folder by extension, so that a newly baked one is tested
// without being listed here.
class BakedAssets : public EngineTest {
protected:
    std::vector<std::filesystem::path> filesEndingIn(const std::string& extension)
    {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(stepped.assetFolder()))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
        // With no files, the loops over them would pass without testing anything.
        EXPECT_FALSE(files.empty());
        return files;
    }
};

TEST_F(BakedAssets, EverySkeletonShowsSomethingInEveryAnimation)
{
    for (const auto& file : filesEndingIn(".json")) {
        // A skeleton and its atlas share a stem: a.json goes with a.atlas.
        const auto data = loadSkeleton(file.filename(), file.stem() += ".atlas", 1).data;
        ASSERT_TRUE(data) << file;
        for (const auto& [name, animation] : data->animations) {
            auto* figure = stage->addChild(make<SkeletonNode>(data));
            figure->setAnimation(0, name, false);
            // Looks half way through, so that an animation which starts or ends with nothing to
            // see still passes.
            figure->advanceTree(animation.duration / 2);
            EXPECT_FALSE(figure->localBox().empty()) << file << ' ' << name;
            figure->removeFromParent();
        }
    }
}

TEST_F(BakedAssets, EverySoundPlaysToItsEndAndIsAudible)
{
    for (const auto& file : filesEndingIn(".mp3")) {
        SCOPED_TRACE(file);
        Mp3Stream stream(file, false);
        Sint16 peak = 0;
        for (std::array<Sint16, 4096> samples{}; !stream.finished();) {
            // The size is in bytes: 8192 for 4096 samples.
            stream.read(samples.data(), sizeof samples);
            peak = std::max(peak, std::ranges::max(samples));
        }
        // About one percent of full scale, which is 32767.
        EXPECT_GT(peak, 300);
    }
}

TEST_F(BakedAssets, EveryParticleFileLoads)
{
    for (const auto& file : filesEndingIn(".plist"))
        if (file.filename() != "MultiLanguage.plist")
            ParticleSystem::create(file.filename());
    // The systems themselves are not looked at; a file that cannot be read, or whose picture is
    // absent, is known by its entry here.
    EXPECT_THAT(stepped.missing, testing::IsEmpty());
}

} // namespace
