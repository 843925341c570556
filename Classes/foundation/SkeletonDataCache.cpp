#include "Classes/foundation/SkeletonDataCache.h"

#include "Classes/foundation/SharedState.h"

#include <array>

namespace {

// Parsed, or still being parsed on another core.
using Data = std::shared_ptr<SkeletonLoad>;

struct Entry {
    std::string atlas;
    Data data;
};

constexpr int kEntries = 200;
constexpr int kFirstNumberedKey = 1000;
constexpr const char* kNextEntry = "SpineIndex";
constexpr const char* kNextNumberedKey = "SpineResetData";
constexpr const char* kInUse = "IsAppOpenFirsTime_Spine";

std::array<Entry, kEntries> mydata; // entry 0 is never used

std::string flagKey(const std::string& atlas)
{
    return "SpineDataFlag_" + atlas;
}

std::string entryKey(const std::string& atlas)
{
    return "SpineDataIndexNumber_" + atlas;
}

bool isEntry(int index)
{
    return index >= 1 && index < kEntries;
}

void resetCounters(bool inUse)
{
    store().setInt(kNextEntry, 1);
    store().setBool(kInUse, inUse);
    store().setInt(kNextNumberedKey, kFirstNumberedKey);
}

void logEntry(const std::string& atlas, int index)
{
    logLine("FileName ==> %s", atlas.c_str());
    logLine("IndexNumber ==> %d", index);
}

Data cached(const std::string& atlas)
{
    // A run killed between two writes leaves a flag that no launch clears, so the table has the last word.
    const int index = store().getInt(entryKey(atlas));
    if (!store().getBool(flagKey(atlas)) || !isEntry(index) || mydata[index].atlas != atlas)
        return nullptr;
    if (const Data& loaded = mydata[index].data; loaded->isDone() && !loaded->data())
        return nullptr; // it could not be parsed, so it is tried again
    logLine("%s Created From Cache Animations ", atlas.c_str());
    logEntry(atlas, index);
    logLine("ownsSkeletonData====%d", 0);
    return mydata[index].data;
}

void record(const std::string& atlas, const Data& data)
{
    const int index = store().getInt(kNextEntry);
    if (!isEntry(index))
        return; // the table is full; the node alone keeps this one
    store().setBool(flagKey(atlas), true);
    mydata[index] = {atlas, data};
    store().setInt(entryKey(atlas), index);
    logEntry(atlas, index);
    store().setInt(kNextEntry, index + 1);
    const int number = store().getInt(kNextNumberedKey);
    store().setString(std::to_string(number), atlas);
    store().setInt(kNextNumberedKey, number + 1);
}

// The skeleton file is parsed while the scene goes on being built; a file that cannot be parsed is said so
// when a node first needs it.
Data load(const std::string& skeletonFile, const std::string& atlas, float scale)
{
    auto loading = std::make_shared<SkeletonLoad>(skeletonFile, atlas, scale, [](const std::string& error) {
        logLine("%s", error.empty() ? "Error reading skeleton data file." : error.c_str());
    });
    if (loading->atlasFailed())
        logLine("Error reading atlas file.");
    logLine("%s Created From File ", atlas.c_str());
    if (!loading->atlasFailed())
        record(atlas, loading);
    return loading;
}

} // namespace

void SkeletonDataCache::forgetPreviousRun()
{
    const int end = std::min(store().getInt(kNextNumberedKey), kFirstNumberedKey + kEntries);
    for (int number = kFirstNumberedKey; number < end; ++number) {
        const std::string atlas = store().getString(std::to_string(number));
        logLine("%s", atlas.c_str());
        store().setBool(flagKey(atlas), false);
    }
    resetCounters(false);
    mydata = {};
}

SkeletonNode* SkeletonDataCache::createNode(const std::string& skeletonFile, const std::string& atlasFile,
                                            float scale)
{
    if (!store().getBool(kInUse))
        resetCounters(true);
    Data data = cached(atlasFile);
    return make<SkeletonNode>(data ? std::move(data) : load(skeletonFile, atlasFile, scale));
}
