/*
 * Checks skeleton loading, animation tracks, drawing and page lifetime against one small figure
 * whose positions can be worked out by hand. The fixture writes a picture, an atlas and a skeleton
 * file to a scratch folder and puts a node made from them on the stage; tests then start
 * animations, step time and read back bones, boxes or pixels. Later tests cover data that arrives
 * while nodes are already taking orders, and damaged files, which are made by swapping pieces of
 * the good texts. Files have to be written before the load that reads them.
 */
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/ScratchAssetsTest.h"
#include "tools/drive/OffscreenContext.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
// What is read back where nothing has been drawn.
constexpr Colour kBlack{0, 0, 0};

// The two regions are the left and right halves of the page that the fixture paints. This text and
// the skeleton below also serve as templates: the damage tests swap literal pieces of them, so a
// reworded line must be reworded there too.
const std::string kAtlas = R"(
figure.png
size: 16,8
red
  rotate: false
  xy: 0, 0
  size: 8, 8
blue
  xy: 8, 0
  size: 8, 8
)";

// A hand 100 to the right of a hip that is 50 above the ground.
const std::string kSkeleton = R"({
"bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": 50}, {"name": "hand", "parent": "hip", "x": 100}],
"slots": [{"name": "glove", "bone": "hand", "attachment": "red"}],
"skins": {"default": {"glove": {"red": {"width": 40, "height": 20}, "blue": {"width": 40, "height": 20}}},
          "winter": {"glove": {"red": {"path": "blue", "width": 40, "height": 20}}}},
"animations": {
  "Walk": {"bones": {"root": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 60}]}}},
  "Rise": {"bones": {"root": {"translate": [{"time": 0, "y": 0}, {"time": 2, "y": 120}]}}},
  "Wave": {"bones": {"hip": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}],
                             "scale": [{"time": 0, "x": 2, "y": 2}]}}},
  "Ease": {"bones": {"root": {"translate": [{"time": 0, "curve": [0.42, 0, 0.58, 1]},
                                            {"time": 1, "x": 100, "curve": "stepped"}, {"time": 2}]}}},
  "Swap": {"slots": {"glove": {"attachment": [{"time": 0.5, "name": "blue"}, {"time": 1, "name": null}],
                               "color": [{"time": 0, "color": "ffffffff"}]}}}}})";

class Skeleton : public ScratchAssetsTest {
protected:
    Skeleton()
    {
        // Rows are 16 pixels wide, so index % 16 is the column: 0 to 7 are red and 8 to 15 blue,
        // matching the atlas.
        Image page{16, 8, {}};
        for (int index = 0; index < 16 * 8; ++index)
            page.pixels.push_back(index % 16 < 8 ? kRed : kBlue);
        writePng(page, folder / "figure.png");
        figure = stage->addChild(make<SkeletonNode>(load(kSkeleton, kAtlas).data));
    }

    // Each call overwrites the same two files, and the last texts stay on disk. Tests that build a
    // SkeletonLoad themselves read what was left there.
    LoadedSkeleton load(const std::string& skeleton, const std::string& atlas, float scale = 1)
    {
        write("figure.json", skeleton);
        write("figure.atlas", atlas);
        return loadSkeleton("figure.json", "figure.atlas", scale);
    }

    // An unknown bone becomes a position of NaN, which fails every comparison, so isAt reports a
    // failure instead of reading an empty optional.
    BonePose bone(const std::string& name) const { return figure->bone(name).value_or(BonePose{{NAN, NAN}}); }

    testing::AssertionResult isAt(const std::string& name, Vec2 expected) const
    {
        const Vec2 found = bone(name).worldPosition;
        return testing::AssertionResult((found - expected).length() < 0.1F)
               << name << " is at " << found.x << ", " << found.y;
    }

    // Needs a current OffscreenContext. Image rows count from the top and the stage's y from the
    // bottom, so y = 50 is row 717.
    Colour drawnAt(int x, int y)
    {
        running.draw();
        return Renderer::readPixels(1024, 768).at(x, 767 - y);
    }

    SkeletonNode* figure = nullptr;
};

TEST_F(Skeleton, BonesCarryTheirChildrenAndTheBoxFollows)
{
    // The hand is at (100, 50) in the setup pose and the 40 by 20 glove is centred on it, hence a
    // corner at (80, 40).
    EXPECT_EQ(figure->localBox(), (Rect{80, 40, 40, 20}));
    EXPECT_EQ(make<SkeletonNode>(load(kSkeleton, kAtlas, 0.5).data)->localBox(), (Rect{40, 20, 20, 10}));

    figure->setAnimation(0, "Wave", false);
    step(0.5);
    // The hip turns counter-clockwise, opposite to a positive node rotation, and doubles its
    // scale: the hand's offset (100, 0) becomes (0, 200), on top of the hip's own 50.
    EXPECT_TRUE(isAt("hand", {0, 250}));
    EXPECT_EQ(bone("hand").worldScale, (Vec2{2, 2}));
    // Rotation is the bone's own, while worldScale and worldPosition include its parents.
    EXPECT_EQ(bone("hand").rotation, 0);
    EXPECT_EQ(bone("hip").rotation, 90);
    EXPECT_NEAR(figure->localBox().width, 40, 0.01);
    // Turned and doubled, the glove is 40 wide and 80 high around y = 250, so it reaches 290.
    EXPECT_NEAR(figure->localBox().top(), 290, 0.01);
    EXPECT_FALSE(figure->bone("tail"));
}

TEST_F(Skeleton, ALoopTakesTurnsWithItsInBetweenAnimation)
{
    // An animation named after another plus ".between" is played between that one's cycles.
    figure =
        stage->addChild(make<SkeletonNode>(load(replaced(kSkeleton, "Ease", "Walk.between"), kAtlas).data));
    figure->setAnimation(0, "Walk", true);
    step(0.5);
    // Samples fall at 0.5, 1.5 and 2.5. The in-between gets a turn as long as Walk, one second,
    // although its own keys run to 2; otherwise the last sample would still show its held 100. The
    // track keeps giving the name Walk throughout.
    for (const float x : {30.0F, 50.0F, 30.0F}) {
        EXPECT_TRUE(isAt("root", {x, 0}));
        EXPECT_EQ(figure->currentAnimation(0), "Walk");
        step(1);
    }
}

TEST_F(Skeleton, CurvesEaseAndStepAtTheTimeScale)
{
    figure->setAnimation(0, "Ease", false);
    figure->setTimeScale(0.5);
    // At half speed each step is 0.25 of animation time. The curve is symmetric, so 12.92 and
    // 87.08 add up to 100; the stepped key then holds 100 until the key at 2, which has no x and
    // so means 0.
    for (const double x : {12.92, 50.0, 87.08, 100.0, 100.0, 100.0, 100.0, 0.0}) {
        step(0.5);
        EXPECT_TRUE(isAt("root", {x, 0}));
    }
}

TEST_F(Skeleton, QueuedAnimationsStartWhenTheOneBeforeEnds)
{
    figure->addAnimation(0, "Walk", true); // at once, the track being empty
    step(1.25);
    figure->addAnimation(0, "Wave", false); // at the end of the second cycle
    figure->addAnimation(0, "Rise", false);
    figure->addAnimation(0, "Walk", true, 1); // a second into the one before
    // Walk runs until 2.0, the end of the cycle under way at 1.25. Wave takes 2.0 to 2.5, Rise
    // starts at 2.5, and the last Walk cuts in at 3.5. The samples are at 1.95, 2.0, 2.5 and 3.45,
    // so two of them lie exactly on a change.
    const std::pair<double, const char*> expected[] = {
        {0.7, "Walk"}, {0.05, "Wave"}, {0.5, "Rise"}, {0.95, "Rise"}};
    for (const auto& [seconds, animation] : expected) {
        step(seconds);
        EXPECT_EQ(figure->currentAnimation(0), animation);
        EXPECT_TRUE(figure->hasQueuedAnimation(0));
    }
    step(0.55);
    EXPECT_FALSE(figure->hasQueuedAnimation(0));
    // Now at 4.0, half a second into the final Walk.
    EXPECT_TRUE(isAt("root", {30, 0}));
}

TEST_F(Skeleton, ASlowFramePassesItsTimeDownTheQueue)
{
    figure->setAnimation(0, "Wave", false);
    figure->addAnimation(0, "Walk", false);
    figure->addAnimation(0, "Rise", false);
    // A single update of 2 seconds: Wave uses 0.5, Walk 1, and the remaining 0.5 lifts Rise to 120
    // / 2 * 0.5 = 30. The hip stays turned because neither later animation has keys for it.
    figure->advanceTree(2);
    EXPECT_TRUE(isAt("root", {0, 30}));
    EXPECT_EQ(bone("hip").rotation, 90);
}

TEST_F(Skeleton, SettingDropsTheQueueButAnUnknownNameChangesNothing)
{
    figure->setAnimation(0, "Walk", false);
    figure->addAnimation(0, "Rise", false);
    // Names are case-sensitive. The failed request is reported but leaves both the current
    // animation and the queue alone, whereas asking for an unknown duration merely returns 0.
    figure->setAnimation(0, "wave", false);
    EXPECT_EQ(figure->currentAnimation(0), "Walk");
    EXPECT_TRUE(figure->hasQueuedAnimation(0));
    EXPECT_EQ(figure->animationDuration("Fly"), 0);
    EXPECT_THAT(stepped.missing, ElementsAre("figure/wave"));

    figure->setAnimation(0, "Wave", false);
    step(3);
    // Had Rise stayed in the queue it would be playing now. A finished animation is no longer
    // current but is still the one shown.
    EXPECT_EQ(figure->currentAnimation(0), "");
    EXPECT_EQ(figure->shownAnimation(), "Wave");
    EXPECT_TRUE(isAt("root", {0, 0}));
}

// Nothing looks at the figure until the end, so nothing has made it work out its pose.
TEST_F(Skeleton, FinishedAndClearedTracksHoldTheirPoseUnseen)
{
    figure->setVisible(false);
    figure->setAnimation(0, "Wave", false);
    figure->setAnimation(1, "Walk", true);
    step(2.5);
    // Clearing must first settle the time that has passed: Wave's end puts the hand at height 250
    // and Walk, halfway through its third cycle, adds 30. The 1.2 seconds after it change nothing.
    figure->clearTracks();
    step(1.2);
    EXPECT_TRUE(isAt("hand", {30, 250}));

    figure->setAnimation(0, "Walk", true);
    step(0.5);
    // The reset comes before the clearing on purpose: if clearing brought back the half-finished
    // Walk, the hand would be at (130, 50).
    figure->setToSetupPose();
    figure->clearTracks();
    EXPECT_TRUE(isAt("hand", {100, 50}));
}

TEST_F(Skeleton, AHigherTrackPlaysOverALowerOne)
{
    // Started in reverse, so it is the track's number and not the order of the calls that decides.
    figure->setAnimation(1, "Walk", false);
    figure->setAnimation(0, "Rise", true);
    step(0.5);
    EXPECT_TRUE(isAt("root", {30, 0}));
    step(1);
    // Walk ended at 1 and no longer covers the lower track, so Rise shows through at 1.5 / 2 * 120
    // = 90.
    EXPECT_TRUE(isAt("root", {0, 90}));
}

TEST_F(Skeleton, DrawsWhatItsSlotsHoldAndATransparentSlotStaysSo)
{
    const OffscreenContext context(1024, 768);
    figure->setPosition(500, 0);
    // Mirrored about x = 500, the glove covers 380 to 420, so (400, 50) is its middle.
    figure->setScaleX(-1);
    EXPECT_EQ(drawnAt(400, 50), kRed);
    // The slot still holds "red", but this skin maps that name to the blue region.
    figure->setSkin("winter");
    EXPECT_EQ(drawnAt(400, 50), kBlue);
    figure->setSkin("default");

    figure->setAnimation(0, "Swap", false);
    // Samples at 0.4, 0.8 and 1.2 lie either side of the change to blue at 0.5 and the removal at
    // 1.
    for (const Colour colour : {kRed, kBlue, kBlack}) {
        step(0.4);
        EXPECT_EQ(drawnAt(400, 50), colour);
    }
    EXPECT_TRUE(figure->localBox().empty());

    figure->setSlotAlpha("glove", 0);
    figure->setAnimation(0, "Swap", false);
    // Past 0.5 the glove is attached again, and Swap's colour key is fully opaque. Black therefore
    // shows that the alpha set by hand outranks the animated colour.
    step(0.7);
    EXPECT_EQ(drawnAt(400, 50), kBlack);
}

// The parsed data may be kept for good, but its page is held only while a node shows it.
TEST_F(Skeleton, ItsPageGoesWithItsLastNodeAndComesBackWithTheNext)
{
    const OffscreenContext context(1024, 768);
    const std::shared_ptr<const SkeletonData> data = load(kSkeleton, kAtlas).data;
    // A weak pointer, so that the test does not keep the page alive itself.
    const std::weak_ptr<Texture> page = textures().get("figure.png");
    figure->removeFromParent();
    figure = stage->addChild(make<SkeletonNode>(data));
    figure->setPosition(500, 0);
    EXPECT_EQ(drawnAt(600, 50), kRed);
    // This empties the cache, yet the page survives because the node on the stage still holds it.
    textures().removeAll();
    EXPECT_FALSE(page.expired());

    figure->removeFromParent();
    step(0);
    EXPECT_TRUE(page.expired());
    // The same parsed data has to fetch its page afresh, as the old one is gone.
    figure = stage->addChild(make<SkeletonNode>(data));
    figure->setPosition(500, 0);
    EXPECT_EQ(drawnAt(600, 50), kRed);
    EXPECT_TRUE(stepped.missing.empty());
}

// A scene's skeletons are parsed on other cores while it is built; however soon the data comes, a node does
// what it was told in order, and its page is drawn in the first frame.
TEST_F(Skeleton, ANodeWhoseDataIsOnItsWayDoesAllItWasToldInOrder)
{
    const OffscreenContext context(1024, 768);
    // Several of these orders are undone by later ones, so one lost or replayed out of turn shows
    // up: clearing after the final Rise, for instance, would leave no current animation.
    const auto tell = [](SkeletonNode* node) {
        node->setSkin("winter");
        node->setAnimation(0, "Walk", true);
        node->addAnimation(0, "Rise", false, 0.25F);
        node->setTimeScale(2);
        node->setAnimation(1, "Wave", false);
        node->clearTracks();
        node->setAnimation(0, "Rise", false);
        return node;
    };
    figure->setVisible(false);
    tell(figure);
    std::vector<SkeletonNode*> onTheirWay;
    for (int count = 0; count < 8; ++count) {
        // Eight separate loads, so their data can arrive at different moments relative to the
        // orders.
        auto* node = stage->addChild(
            make<SkeletonNode>(std::make_shared<SkeletonLoad>("figure.json", "figure.atlas", 1)));
        node->setPosition(500, 0);
        onTheirWay.push_back(tell(node));
    }
    // Drawn before any step, so both the page and the winter skin have to be in place for the very
    // first frame.
    EXPECT_EQ(drawnAt(600, 50), kBlue);
    step(0.5);
    for (SkeletonNode* node : onTheirWay) {
        EXPECT_EQ(node->currentAnimation(0), "Rise");
        // The figure was built from finished data and given the same orders, which makes it the
        // yardstick; the match is exact, not approximate.
        EXPECT_EQ(node->localBox(), figure->localBox());
        EXPECT_EQ(node->bone("hand")->worldPosition, figure->bone("hand")->worldPosition);
    }
    EXPECT_TRUE(stepped.missing.empty());
}

// The reason is given once, however many nodes share the file, and when the first of them needs the data.
TEST_F(Skeleton, ASkeletonThatCannotBeParsedIsReportedOnceForAllItsNodes)
{
    write("figure.json", replaced(kSkeleton, "ffffffff", "white"));
    std::vector<std::string> reasons;
    const auto load = std::make_shared<SkeletonLoad>(
        "figure.json", "figure.atlas", 1, [&](const std::string& error) { reasons.push_back(error); });
    // Pages come from the atlas, which is intact, so they are known even though the skeleton
    // cannot be parsed.
    EXPECT_THAT(load->pages(), ElementsAre("figure.png"));
    std::vector<SkeletonNode*> nodes;
    for (int count = 0; count < 3; ++count) {
        nodes.push_back(stage->addChild(make<SkeletonNode>(load)));
        nodes.back()->setAnimation(0, "Walk", true);
    }
    step(0.5);
    for (SkeletonNode* node : nodes) {
        EXPECT_TRUE(node->localBox().empty());
        EXPECT_EQ(node->currentAnimation(0), "");
    }
    EXPECT_THAT(reasons, ElementsAre(HasSubstr("not a colour")));
    EXPECT_THAT(stepped.missing, ElementsAre("figure.json"));
}

TEST_F(Skeleton, ADamagedSkeletonIsRefusedWithTheReason)
{
    std::string manyBones;
    for (int count = 0; count < 5000; ++count)
        manyBones += R"({"name": "root"},)";
    // Each row is the piece to swap, its replacement and a part of the expected reason. A parent
    // must be listed before its child, which is why a bone naming itself gets the same "unknown"
    // as a misspelt one.
    const std::array<std::string, 3> cases[] = {
        {R"("parent": "hip")", R"("parent": "knee")", "'knee' is unknown"},
        {R"("parent": "hip")", R"("parent": "hand")", "'hand' is unknown"},
        {R"("bone": "hand")", R"("bone": 3)", "must be string"},
        {R"({"name": "root"},)", manyBones, "too many bones"},
        {R"("x": 100)", R"("x": 1e300)", "out of range"},
        {R"("time": 1, "x": 60)", R"("time": -1)", "out of order"},
        {R"([{"time": 0, "x": 2, "y": 2}])", "[]", "missing"},
        {"[0.42, 0, 0.58, 1]", "[0.42]", "out of range"},
        {R"("path": "blue")", R"("path": "green")", "not in its atlas"},
        {R"("path": "blue")", R"("type": "mesh")", "'mesh' attachment, which is not supported"},
        {R"("scale":)", R"("shear":)", "'shear' timeline, which is not supported"},
        {R"("slots":)", R"("ik": [{}], "slots":)", "'ik', which is not supported"},
        {"ffffffff", "white", "not a colour"},
        {R"("animations")", "", "parse error"},
        {kSkeleton, "[]", "an object was expected"},
    };
    for (const auto& [part, replacement, reason] : cases) {
        // Cleared for each case, so exactly one report per load is checked. The flag stays false
        // because it marks faults of the atlas alone.
        stepped.missing.clear();
        const LoadedSkeleton loaded = load(replaced(kSkeleton, part, replacement), kAtlas);
        EXPECT_FALSE(loaded.data || loaded.atlasFailed) << reason;
        EXPECT_THAT(loaded.error, HasSubstr(reason));
        EXPECT_THAT(stepped.missing, ElementsAre("figure.json"));
    }
}

TEST_F(Skeleton, ADamagedAtlasIsRefusedWithTheReason)
{
    // Moving blue to x = 9 makes it end at 17 on a page 16 wide, and the eleven-digit x does not
    // fit a 32-bit integer.
    const std::array<std::string, 3> cases[] = {
        {"figure.png", "other.png", "pages"},
        {"xy: 8, 0", "xy: 9, 0", "does not lie on its page"},
        {"xy: 8, 0", "xy: 99999999999, 0", "no valid xy"},
        {"rotate: false", "rotate: true", "not supported"},
        {kAtlas, "", "no pictures"},
    };
    for (const auto& [part, replacement, reason] : cases) {
        const LoadedSkeleton loaded = load(kSkeleton, replaced(kAtlas, part, replacement));
        EXPECT_TRUE(!loaded.data && loaded.atlasFailed) << reason;
        EXPECT_THAT(loaded.error, HasSubstr(reason));
        // The list is not cleared between these cases, so the newest entry is the one that counts.
        EXPECT_EQ(stepped.missing.back(), "figure.atlas");
    }
}

TEST_F(Skeleton, AMissingOneIsAnEmptyNode)
{
    // The node is given null data and has to accept every order quietly: the only report is the
    // one for the absent file, none for the animation.
    figure = stage->addChild(make<SkeletonNode>(loadSkeleton("absent.json", "figure.atlas", 1).data));
    figure->setSkin("default");
    figure->setAnimation(0, "Walk", true);
    figure->setSlotAlpha("glove", 0);
    step(1);
    EXPECT_TRUE(figure->boundingBox().empty());
    EXPECT_THAT(stepped.missing, ElementsAre("absent.json"));
}

} // namespace
