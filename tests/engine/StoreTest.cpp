/*
 * Runs KeyValueStore on real files in a scratch folder and reads them back through a second store
 * on the same path, so the checks see the disk and not the first store's memory. The fsync and
 * rename defined here stand in front of the C library's and note their steps in diskSteps, which
 * the tests on write order compare. That list and syncsFail last as long as the process, so a test
 * clears the list just before the writes it measures and resets the flag when done.
 */
#include "engine/store/KeyValueStore.h"
#include "tests/support/ScratchAssetsTest.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::KeyValueStore;

// The store's syncs and renames are seen here on their way to the C library, which does them unless told to
// fail a sync.
namespace {

std::vector<std::string> diskSteps;
bool syncsFail = false;

// Keeps the last part of a path, so the expected steps do not depend on where the scratch folder
// lies.
std::string nameOf(const std::filesystem::path& path)
{
    return path.filename().string();
}

template <class Function>
Function* real(const char* name)
{
    // RTLD_NEXT looks past this program's own definitions. Calling fsync or rename by name here
    // would come back to the functions below and recurse without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor)
{
    std::error_code ignored;
    // fsync is given just a descriptor, so the name comes from the link Linux keeps under
    // /proc/self/fd. If that cannot be read, the path is empty and the step is noted without a
    // name.
    const auto file = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
    diskSteps.push_back("sync " + nameOf(file));
    // The step is already noted, so diskSteps holds attempts, failed ones included.
    if (syncsFail) {
        errno = EIO;
        return -1;
    }
    static auto* const next = real<int(int)>("fsync");
    return next(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    diskSteps.push_back("rename " + nameOf(from) + " " + nameOf(to));
    static auto* const next = real<int(const char*, const char*) noexcept>("rename");
    return next(from, to);
}

namespace {

class Store : public ScratchFolder, public testing::Test {
protected:
    // The folder exists by now because ScratchFolder is a base, and bases are built before
    // members.
    const std::filesystem::path file = folder / "settings.json";
};

TEST_F(Store, ValuesKeepTheirTypesOverARestart)
{
    KeyValueStore first(file);
    first.setBool("flag", true);
    // The least int, written as a difference because 2147483648 does not fit in an int.
    first.setInt("count", -2147483647 - 1);
    first.setFloat("whole", 1);
    first.setFloat("third", 1.0F / 3);
    first.setString("name", "Kätzchen \"1\"\n");
    // This byte is never valid UTF-8, and JSON has no NaN. Neither value is read back; they must
    // just not cost the other keys their place in the file.
    first.setString("not UTF-8", "\xFF");
    first.setFloat("not a number", NAN);

    // The first store is still alive, so what is read here was written by the setters and not by a
    // destructor.
    const KeyValueStore second(file);
    EXPECT_TRUE(second.getBool("flag"));
    EXPECT_EQ(second.getInt("count"), -2147483647 - 1);
    EXPECT_EQ(second.getFloat("whole"), 1);
    EXPECT_EQ(second.getFloat("third"), 1.0F / 3);
    EXPECT_EQ(second.getString("name"), "Kätzchen \"1\"\n");
    EXPECT_EQ(second.getInt("name", 7), 7);
    EXPECT_EQ(second.getInt("absent", 7), 7);
}

TEST_F(Store, AnUnchangedValueIsNotWritten)
{
    KeyValueStore store(file);
    store.setInt("count", 1);
    // With the file gone, a needless write would show by creating it again.
    std::filesystem::remove(file);
    store.setInt("count", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A limit on the size of files kills the writer after exactly that many bytes.
TEST_F(Store, AKillAtAnyByteOfAWriteLeavesTheOldContentsOrTheNew)
{
    KeyValueStore(file).setString("language", "Finnish");
    bool killed = true;
    rlim_t bytes = 0;
    // Each child may write one byte more than the last, until one finishes. If a write needs 60
    // bytes, limits 0 to 59 kill, 60 does not, and the loop ends with bytes at 61.
    for (; killed; ++bytes) {
        const pid_t writer = fork();
        if (writer == 0) {
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            KeyValueStore(file).setInt("count", 5);
            // Leaves without running the rest of the test, destructors or exit handlers, which
            // belong to the parent.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        killed = WIFSIGNALED(status);
        const KeyValueStore after(file);
        ASSERT_EQ(after.getString("language"), "Finnish");
        ASSERT_EQ(after.getInt("count"), killed ? 0 : 5);
    }
    EXPECT_GT(bytes, 20U);
}

// A power cut, unlike a kill, loses what is only in the system's cache.
TEST_F(Store, TheNewFileIsOnTheDiskBeforeItTakesTheNameAndTheFolderAfter)
{
    KeyValueStore store(file);
    diskSteps.clear();
    store.setInt("count", 1);
    EXPECT_THAT(diskSteps,
                testing::ElementsAre("sync settings.json.new", "rename settings.json.new settings.json",
                                     "sync " + nameOf(folder)));

    syncsFail = true;
    testing::internal::CaptureStderr();
    for (int count = 2; count <= 3; ++count)
        store.setInt("count", count);
    syncsFail = false;
    // The pattern must match the whole output and cannot cross a line end, so two failed writes
    // may give one message.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Cannot write [^\n]*\n"));
    EXPECT_EQ(store.getInt("count"), 3);
    // The failed sync came before any rename, so the file still holds 1 while the store answers 3
    // from memory.
    EXPECT_EQ(KeyValueStore(file).getInt("count"), 1);
    store.setInt("count", 4);
    EXPECT_EQ(KeyValueStore(file).getInt("count"), 4);
}

// A scene that records many keys as it is built waits for the disk once, and a kill before the batch closes
// leaves the file as it was before the batch.
TEST_F(Store, TheWritesOfABatchReachTheDiskTogetherWhenItCloses)
{
    KeyValueStore store(file);
    store.setInt("count", 1);
    diskSteps.clear();
    {
        const KeyValueStore::Batch outer(store);
        {
            // Closing the inner batch must write nothing: diskSteps is still empty after it.
            const KeyValueStore::Batch inner(store);
            store.setInt("count", 2);
            store.setString("name", "Tom");
        }
        store.setBool("flag", true);
        EXPECT_EQ(store.getInt("count"), 2);
        const KeyValueStore before(file);
        EXPECT_EQ(before.getInt("count"), 1);
        EXPECT_EQ(before.getString("name"), "");
        EXPECT_THAT(diskSteps, testing::IsEmpty());
    }
    EXPECT_THAT(diskSteps,
                testing::ElementsAre("sync settings.json.new", "rename settings.json.new settings.json",
                                     "sync " + nameOf(folder)));
    const KeyValueStore after(file);
    EXPECT_EQ(after.getInt("count"), 2);
    EXPECT_EQ(after.getString("name"), "Tom");
    EXPECT_TRUE(after.getBool("flag"));

    diskSteps.clear();
    {
        // The count is 2 already, so this batch has nothing to write when it closes.
        const KeyValueStore::Batch unchanged(store);
        store.setInt("count", 2);
    }
    EXPECT_THAT(diskSteps, testing::IsEmpty());
}

class StoreOfTheEngine : public ScratchFolder, public EngineTest {
protected:
    StoreOfTheEngine() : EngineTest({.seed = 1, .dataFolder = folder, .locale = "en"}) {}
};

TEST_F(StoreOfTheEngine, WhatAFrameWritesIsOnTheDiskOnceTheFrameIsOver)
{
    stage->after(0, [] {
        for (int count = 1; count <= 5; ++count)
            engine::store().setInt("count " + std::to_string(count), count);
    });
    diskSteps.clear();
    step(0);
    // Five keys are set in the frame, and one sync of the new file covers them.
    EXPECT_EQ(std::ranges::count(diskSteps, "sync settings.json.new"), 1);
    EXPECT_EQ(KeyValueStore(folder / "settings.json").getInt("count 5"), 5);
}

TEST_F(Store, ADamagedFileIsKeptAside)
{
    // An object cut short, an empty file, valid JSON that is no object, and nesting deep enough to
    // exhaust the stack of a parser that recurses for each bracket.
    for (const std::string& damaged :
         {std::string(R"({"count": 1)"), std::string(), std::string("[1]"), std::string(100000, '[')}) {
        write("settings.json", damaged);
        KeyValueStore store(file);
        EXPECT_EQ(store.getInt("count"), 0);
        store.setInt("count", 2);
        EXPECT_EQ(KeyValueStore(file).getInt("count"), 2);
        EXPECT_EQ(engine::readFile(folder / "settings.json.damaged"), damaged);
    }
}

TEST_F(Store, OneBadValueDoesNotCostTheOthers)
{
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, so the fallback of -1 tells a
    // refusal from a wrapped number.
    write("settings.json", R"({"big": 4294967297, "list": [], "count": 3})");
    const KeyValueStore store(file);
    EXPECT_EQ(store.getInt("big", -1), -1);
    EXPECT_EQ(store.getInt("count"), 3);
}

TEST_F(Store, WhenItCannotBeWrittenItSaysSoOnceAndWorksFromMemory)
{
    // A plain file stands where the path needs a folder, so the store's file cannot be created.
    write("in the way", "");
    testing::internal::CaptureStderr();
    KeyValueStore store(folder / "in the way" / "settings.json");
    for (int count = 1; count <= 3; ++count)
        store.setInt("count", count);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Cannot write [^\n]*\n"));
    EXPECT_EQ(store.getInt("count"), 3);
}

} // namespace
