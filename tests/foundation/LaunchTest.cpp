/*
 * Runs AppDelegate's launch in the test engine and checks what it leaves behind: stored keys,
 * calls to the host, the language, volumes and the skeleton table. The fixture does not launch by
 * itself, so a test can first store the keys that a launch should find, and can launch again over
 * the same store to act a restart. Translations never launches; it looks texts up in an asset
 * folder of its own.
 */
#include "Classes/foundation/AppDelegate.h"
#include "Classes/foundation/Builders.h"
#include "Classes/foundation/HostNotices.h"
#include "Classes/foundation/Languages.h"
#include "Classes/foundation/SkeletonDataCache.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::ElementsAre;

namespace {

// A German device.
class Launch : public EngineTest {
protected:
    Launch() : EngineTest({.dataFolder = {}, .locale = "de_DE"}) {}

    void launch() { running.launch(std::make_unique<AppDelegate>()); }
    SkeletonNode* skeleton(const std::string& name) { return createSkeleton(Node::create(), name, {}, 1); }
};

TEST_F(Launch, WritesItsKeysAndTellsTheHost)
{
    launch();
    EXPECT_THAT(stepped.calls, ElementsAre("call_multilang", "setTrackerWithTrackingId", "hideMore"));
    // A second store on the same file shows what reached the disk.
    const KeyValueStore onDisk(stepped.writableFolder() / "settings.json");
    EXPECT_EQ(onDisk.getInt("SpineIndex"), 1);
    EXPECT_EQ(onDisk.getInt("SpineResetData"), 1000);
    // The fallback is the opposite of the wanted value, so a missing key fails the check.
    EXPECT_FALSE(onDisk.getBool("IsAppOpenFirsTime_Spine", true));
    EXPECT_EQ(onDisk.getFloat("AdScaleRatio"), 1);
    EXPECT_EQ(onDisk.getFloat("Scale_Ratio"), 1);
    EXPECT_TRUE(onDisk.getBool("Ad_Gravity_Bottom"));
}

TEST_F(Launch, AStoredLanguageWinsUnlessItIsOutsideTheTable)
{
    // 19 is in the table and is kept; 55 and -1 are outside it, and the launch picks 10 on this
    // device.
    for (const auto& [stored, wanted] : {std::pair{19, 19}, {55, 10}, {-1, 10}}) {
        storeLanguageChoice(stored);
        launch();
        EXPECT_EQ(LanguageID, wanted);
    }
}

TEST_F(Launch, TheBackgroundSilencesAndASwitchedOffChannelStaysSo)
{
    launch();
    for (const int musicOn : {0, 1}) {
        music = musicOn;
        running.enterBackground();
        EXPECT_EQ(audio().effectsVolume(), 0);
        running.enterForeground();
        // The way back must read the music switch: with 0 the music stays silent while the effects
        // return to 1.
        EXPECT_EQ(audio().musicVolume(), musicOn != 0 ? 0.3F : 0);
        EXPECT_EQ(audio().effectsVolume(), 1);
    }
}

TEST_F(Launch, SkeletonsAreLoadedOnceAndTheNextLaunchClearsTheirFlags)
{
    launch();
    // Sun and pig take one entry each, which moves SpineIndex from 1 to 3 and SpineResetData from
    // 1000 to 1002. The second Sun adds nothing, and the absent one is looked for both times
    // without taking an entry.
    for (const char* name : {"Sun", "pig", "Sun", "absent", "absent"})
        skeleton(name);
    EXPECT_EQ(store().getInt("SpineIndex"), 3);
    EXPECT_EQ(store().getInt("SpineResetData"), 1002);
    EXPECT_EQ(store().getString("1001"), "pig.atlas");
    EXPECT_EQ(store().getInt("SpineDataIndexNumber_pig.atlas"), 2);
    EXPECT_THAT(stepped.missing, ElementsAre("absent.atlas", "absent.atlas"));

    store().setInt("SpineResetData", 2000000000); // damaged, and the launch still ends
    launch();
    EXPECT_FALSE(store().getBool("SpineDataFlag_pig.atlas", true));
}

TEST_F(Launch, AFlagLeftByAKillIsNotBelieved)
{
    for (const int entry : {0, 1, 2, 200, -5}) {
        store().setBool("SpineDataFlag_pig.atlas", true);
        store().setInt("SpineDataIndexNumber_pig.atlas", entry);
        // 1000 is the value a launch starts from, so no recorded skeleton leads back to pig's
        // flag.
        store().setInt("SpineResetData", 1000);
        launch();
        // Sun is loaded first, so a believed flag with a wrong entry number could hand out Sun's
        // data as pig.
        skeleton("Sun");
        EXPECT_EQ(skeleton("pig")->contentName(), "pig") << entry;
    }
}

TEST_F(Launch, AFullSkeletonTableStillGivesSkeletons)
{
    launch();
    std::string atlas = "Sun.atlas";
    for (int count = 0; count < 202; ++count) {
        atlas.insert(0, "./"); // another name for the same file
        ASSERT_FALSE(SkeletonDataCache::createNode("Sun.json", atlas, 1)->localBox().empty());
    }
    // One entry for each of the 202 names would take the index from 1 to 203; it stops at 200, and
    // the later names still give a skeleton with a box.
    EXPECT_EQ(store().getInt("SpineIndex"), 200);
}

TEST_F(Launch, BannerNoticesAreReadLikeDecimalsOrIgnored)
{
    constexpr float kUnchanged = 55;
    // The share is the number read plus one: "89" gives 90, and text without digits counts as 0
    // and gives 1. A lone -1, with or without spaces, null and numbers beyond an int change
    // nothing. 2147483647 is still accepted, so the one must not be added as an int.
    const std::pair<const char*, float> cases[] = {{"89", 90},
                                                   {"  -90px", -89},
                                                   {"tall", 1},
                                                   {"0", 1},
                                                   {"-1", kUnchanged},
                                                   {" -1 ", kUnchanged},
                                                   {"-2", -1},
                                                   {"2147483647", 2147483648.0F},
                                                   {nullptr, kUnchanged},
                                                   {"2147483648", kUnchanged},
                                                   {"-99999999999999999999999", kUnchanged}};
    for (const auto& [text, share] : cases) {
        ScalePixels = kUnchanged;
        HostNotices::banner(text);
        step(0);
        EXPECT_EQ(ScalePixels, share);
        // Taking the flag back to false here keeps one case from answering for the next.
        EXPECT_EQ(std::exchange(IsScaleWithAnimation, false), share != kUnchanged);
    }
}

class Translations : public EngineTest {
protected:
    Translations() : EngineTest({.dataFolder = {}, .assetFolder = makeTemporaryFolder(), .locale = "is"}) {}
    // Runs before the base is destroyed, while stepped can still name the folder.
    ~Translations() override { std::filesystem::remove_all(stepped.assetFolder()); }
};

TEST_F(Translations, FallBackToEnglishAndThenToTheKey)
{
    // There is no table yet, so the key itself comes back.
    EXPECT_EQ(QelMultiLanguageString("song"), "song");
    EXPECT_EQ(LanguageID, kEnglish);

    std::string row;
    for (int column = 0; column < 20; ++column)
        row += "<string>text " + std::to_string(column) + "</string>";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // first lookup.
    std::ofstream(stepped.assetFolder() / "MultiLanguage.plist")
        << "<plist><dict><key>song</key><array>" << row << "</array><key>short</key><array/></dict></plist>";
    // Column 19 is the last, so language 20 falls back to English, column 13. A row with no
    // columns and a key without a row both give the key.
    for (const auto& [language, key, text] : {std::tuple{19, "song", "text 19"},
                                              {20, "song", "text 13"},
                                              {19, "short", "short"},
                                              {19, "other", "other"}}) {
        storeLanguageChoice(language);
        EXPECT_EQ(QelMultiLanguageString(key), text);
    }
}

} // namespace
