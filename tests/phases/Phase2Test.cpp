/*
 * Plays the bath scene with the player's ready-made steps, such as soap, shower and towel, in
 * different orders, and checks the voices, the loops that are running and what shows on the shelf.
 * The voices that mark progress are filtered out in the order they were heard, so one comparison
 * tells whether an order of tools led to the right story. Washing has to be finished before the
 * drying tools or the carpet respond, so tests about drying wash first. The last test needs no
 * game: it attaches a sprite to a bone on an engine stage and checks what the sprite follows.
 */
#include "Classes/foundation/Builders.h"
#include "Classes/phases/SkeletonSprite.h"
#include "tests/players/Phase2Player.h"
#include "tests/players/Players.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kSoapVoice = "YOU WILL LOVE THIS SOAP.mp3";
constexpr const char* kShampooVoice = "SHAMPOO TIME .mp3";
constexpr const char* kNeedShower = "YOU NEED TO TAKE THE SHOWER.mp3";
constexpr const char* kTimeToWipe = "TIME TO WIPE THE BODY .mp3";
constexpr const char* kTicklish = "YOU FEELING TICKLISH .mp3";
constexpr const char* kClap = "Ca1_Front Cat_Clap.mp3";
constexpr const char* kDryerVoice = "use the dryer.mp3";
constexpr const char* kGoodbye = "HOPE YOU ENJOYED THE BATH TIME .mp3";

class Bath : public testing::Test {
protected:
    // Tests call this themselves, as it is not in a SetUp, because one of them sends a banner
    // first and opens the scene twice. The 2 s let the scene settle before the first touch.
    void open()
    {
        game.openPhase(2);
        game.step(2);
    }
    void openAndWash()
    {
        open();
        for (const auto step : {bath::soap, bath::shampoo, bath::shower})
            step(game);
        // The call to wipe is heard once both washes are rinsed off, so it proves that drying may
        // begin. A failure here leaves only this helper; the calling test runs on.
        ASSERT_EQ(game.state().timesHeard(kTimeToWipe), 1);
    }
    // Keeps repeats and the order heard and drops all other sounds, so a comparison with
    // ElementsAre is exact for these eight voices.
    Names story()
    {
        return game.state().heardOf(
            {kSoapVoice, kShampooVoice, kNeedShower, kTimeToWipe, kTicklish, kClap, kDryerVoice, kGoodbye});
    }
    // Works for things that are not visible as well; at(0) throws if there is none of that name.
    int opacityOf(const std::string& name) { return game.state().all(name).at(0).opacity; }
    void TearDown() override { EXPECT_THAT(game.state().missing, IsEmpty()); }

    Game game;
};

TEST_F(Bath, SoapFirstAndTowelFirstLeadToTheKitchen)
{
    openAndWash();
    EXPECT_THAT(game.state().sounds, Contains(AnyOf("AW IT'S A BATH TIME.mp3", "IT'S BATH TIME NOW .mp3")));
    // A drying tool is on the shelf or in the hand, never both, not even as it flies back when it is done.
    std::set<std::string> seenTwice;
    // The check runs sixty times a second and only collects names, so a tool that shows twice for
    // many frames is reported once, at the end.
    game.atMoments(1.0 / 60, [&](Game& watched) {
        const State now = watched.state();
        for (const auto& [onShelf, inHand] :
             {std::pair("Ph2_towel.png", "Ph2_Towel_Use.png"), std::pair("Ph2_dry.png", "Ph2_dryer_Use.png")})
            if (now.seen(onShelf) && now.seen(inHand))
                seenTwice.insert(onShelf);
    });
    bath::carryToCarpet(game);
    bath::towel(game);
    // One drying tool is not enough for the next button; the dryer has to be used as well.
    EXPECT_FALSE(game.state().seen("setting_next.png"));
    bath::dryer(game);
    game.step(1);
    // The callback refers to a local of this test, while the game belongs to the fixture and is
    // still used in TearDown, so the watching has to end here.
    game.stopMoments();
    EXPECT_THAT(seenTwice, IsEmpty());
    game.goToNextPhase();
    EXPECT_EQ(game.state().scene, "Phase3_LaunchBox");
    EXPECT_THAT(story(), ElementsAre(kSoapVoice, kNeedShower, kShampooVoice, kNeedShower, kTimeToWipe,
                                     kTicklish, kClap, kDryerVoice, kClap, kGoodbye));
}

TEST_F(Bath, ShampooFirstWithARinseBetweenAndDryerFirstInTheTub)
{
    open();
    bath::shampoo(game);
    bath::shower(game);
    EXPECT_EQ(opacityOf("Ph2_dryer_On_Body.png"), 30);
    // The towel is dimmed to 150 while it is not on offer: here because the soap is still to come,
    // and in a later test because its work is done.
    EXPECT_EQ(opacityOf("Ph2_towel.png"), 150);
    // The kitten is not carried to the carpet, so both drying steps happen in the tub.
    for (const auto step : {bath::soap, bath::shower, bath::dryer, bath::towel})
        step(game);
    game.waitToSee("setting_next.png");
    // With the dryer first, the towel is the last step, and the ticklish voice that belongs to the
    // towel-first story is not heard.
    EXPECT_THAT(story(), ElementsAre(kShampooVoice, kClap, kNeedShower, kSoapVoice, kNeedShower, kTimeToWipe,
                                     kDryerVoice, kClap, kClap, kGoodbye));
}

TEST_F(Bath, AFewSecondsOfClumsyRubbingAreEnoughUnderEitherBanner)
{
    // Both banners run in one game. The banner is sent before the scene opens, and going back to
    // the level screen leaves the game ready to open the scene again.
    for (const char* banner : {"banner 87", "banner -89"}) {
        game.send(banner);
        game.step(1);
        open();
        for (const auto step :
             {bath::soap, bath::shampoo, bath::shower, bath::carryToCarpet, bath::towel, bath::dryer})
            step(game);
        game.waitToSee("setting_next.png");
        game.send("back");
        game.waitForScene("LevelScreen");
    }
}

TEST_F(Bath, AChildWhoOnlyFollowsTheHandFinishesEveryTool)
{
    // Holds the tool still for 120 frames while recording where the hand points, then traces that
    // path twice, which makes 240 moves. A frame without a hand records the finger's own place.
    const auto followHandWith = [&](const char* tool) {
        Vec2 finger = game.state().get(tool).centre();
        game.down(finger);
        std::vector<Vec2> stroke; // there and back, watched before the finger moves
        for (int frame = 0; frame < 120; ++frame) {
            game.step(0);
            stroke.push_back(game.state().fingertip().value_or(finger));
        }
        for (int round = 0; round < 2; ++round) {
            // The assignment inside the call keeps finger at the last point reached, so the lift
            // below happens there and not where the tool was picked up.
            for (const Vec2 point : stroke)
                game.move(finger = point);
        }
        game.up(finger);
        game.step(1);
    };
    const auto handShows = [](const State& now) { return now.fingertip().has_value(); };
    const auto pointedAt = [&] {
        return game.waitUntil("the hand", handShows, 2).fingertip().value_or(Vec2{});
    };
    open();
    const char* tool = "Ph2_Soap_back.png";
    // The first round uses the soap and the second the shampoo. The tool is changed at the end of
    // the first, once the shower is let go and the hand has had a second to move on.
    for (int round = 0; round < 2; ++round) {
        followHandWith(tool);
        game.down(pointedAt());
        EXPECT_THAT(game.sound().loops, ElementsAre("shower.mp3")) << tool;
        game.step(10);
        game.send("cancel");
        if (round == 0) {
            tool = "Ph2_shampoo.png";
            game.step(1);
            ASSERT_TRUE(game.state().get(tool).box.contains(pointedAt()))
                << "the hand leads on to the shampoo";
        }
    }
    // The shower was held twice, but this voice is heard once.
    EXPECT_EQ(game.state().timesHeard("AW COOL SHOWER .mp3"), 1);
    game.down(bath::onKitten(game, 0.5F));
    game.step(0.1);
    // The ring is read only after the kitten has been taken hold of, since it marks where to carry
    // him.
    const Vec2 ring = game.state().get("Indication2.png").centre();
    game.slide(bath::onKitten(game, 0.5F), ring);
    game.up(ring);
    EXPECT_EQ(game.state().timesHeard("character put.mp3"), 1);
    followHandWith("Ph2_towel.png");
    followHandWith("Ph2_dry.png");
    game.waitToSee("setting_next.png");
}

TEST_F(Bath, TheShelfPulsesWhatIsDueAndADryerLetGoFallsSilent)
{
    const auto pulsing = [&] {
        // Each tool is looked at every 0.25 s for 15 s, and one that had more than one width is
        // pulsing. The map sorts by name, capitals first, so the soap comes before the dryer, the
        // shampoo and the towel in the lists expected below.
        std::map<std::string, std::set<float>> widths;
        for (int look = 0; look < 60; ++look) {
            game.step(0.25);
            const State state = game.state();
            for (const char* tool : {"Ph2_Soap_back.png", "Ph2_dry.png", "Ph2_shampoo.png", "Ph2_towel.png"})
                widths[tool].insert(state.get(tool).box.width);
        }
        Names tools;
        for (const auto& [tool, seen] : widths) {
            if (seen.size() > 1)
                tools.push_back(tool);
        }
        return tools;
    };
    open();
    game.step(1);
    // Either wash may come first, so both are offered while the drying tools stay still.
    EXPECT_THAT(pulsing(), ElementsAre("Ph2_Soap_back.png", "Ph2_shampoo.png"));
    bath::soap(game);
    bath::shower(game);
    EXPECT_THAT(pulsing(), ElementsAre("Ph2_shampoo.png")) << "the soap's work is done and rinsed";
    bath::shampoo(game);
    bath::shower(game);

    game.down(game.state().get("Ph2_dry.png").centre());
    EXPECT_THAT(game.sound().loops, ElementsAre("blower.mp3"));
    game.send("cancel");
    // The dryer's loop is allowed 0.3 s to end after the touch is broken off.
    game.step(0.3);
    EXPECT_THAT(game.sound().loops, IsEmpty());
    EXPECT_THAT(pulsing(), ElementsAre("Ph2_dry.png", "Ph2_towel.png"));
}

TEST_F(Bath, WrongTapsAndEarlyReleasesLoseNothing)
{
    open();
    game.tap("Ph2_towel.png");
    game.tap("Ph2_dry.png");
    game.drag(bath::onKitten(game, 0.3F), game.state().get("Ph2_Carpet.png").centre());
    // The drag counts too: a kitten who is not washed yet cannot be taken to the carpet.
    EXPECT_EQ(game.state().timesHeard("tap button.mp3"), 0) << "nothing but washing is on offer";

    // A quarter of a second is too short to finish the soap. The foam made so far stays on him,
    // while the soap leaves the hand and the menu button comes back.
    bath::rub(game, "Ph2_Soap_back.png", bath::onKitten(game, 0.35F), 0.25);
    const State state = game.state();
    EXPECT_GT(opacityOf("Ph2_Soap_use_Bubbles.png"), 0);
    EXPECT_FALSE(state.seen("Ph2_Soap_Use.png"));
    EXPECT_TRUE(state.seen("Setting_menu.png"));
    EXPECT_THAT(story(), ElementsAre(kSoapVoice));

    for (const auto step : {bath::soap, bath::shampoo, bath::shower})
        step(game);
    const Vec2 inTub = bath::onKitten(game, 0.5F);
    // He is let go away from the carpet, so he must return to the tub; the 20 allows for his own
    // movement.
    game.drag(inTub, {300, 500});
    game.step(1);
    EXPECT_NEAR(bath::onKitten(game, 0.5F).x, inTub.x, 20);
    EXPECT_FALSE(game.state().seen("shadow.png"));
}

TEST_F(Bath, ASecondFingerOnTheShowerStartsNoSecondLoop)
{
    open();
    game.down(bath::showerHead(game));
    game.down(bath::showerHead(game), 1);
    // The second finger lifts while the first still holds the shower, so the one loop must keep
    // running until the first touch ends.
    game.up({}, 1);
    EXPECT_THAT(game.sound().loops, ElementsAre("shower.mp3"));
    game.send("cancel");
    EXPECT_THAT(game.sound().loops, IsEmpty());
}

TEST_F(Bath, TheTowelFinishesOnceEvenWhenItsCountPassesAHundredOnTheBody)
{
    openAndWash();
    bath::carryToCarpet(game);
    // Takes the last line of the log: the search starts before the final line break. With
    // "95\n97\n" it finds the break after 95 and reads 97. The count has to be the last thing
    // logged, as any other text would read as 0.
    const auto wiped = [&] { // the game logs its count
        const std::string log = game.log();
        return std::atoi(log.substr(log.rfind('\n', log.size() - 2) + 1).c_str());
    };
    game.down(game.state().get("Ph2_towel.png").centre());
    // Stops at 97 or more, at the latest after 300 moves, so that the next move can carry the
    // count past 100.
    for (int moves = 0; moves < 300 && wiped() < 97; ++moves)
        game.move(bath::onKitten(game, 0.85F));
    ASSERT_LT(wiped(), 100);
    // One long move up the body takes the count from below 100 to above it without landing on 100,
    // and this alone must not finish the towel.
    game.move(bath::onKitten(game, 0.1F));
    ASSERT_GT(wiped(), 100);
    ASSERT_EQ(game.state().timesHeard(kClap), 0);

    // Back at the lower part the towel finishes, and only once: one clap, and the towel dimmed on
    // the shelf.
    game.slide(bath::onKitten(game, 0.85F), bath::onKitten(game, 0.8F));
    game.step(1);
    EXPECT_EQ(opacityOf("Ph2_towel.png"), 150);
    EXPECT_EQ(game.state().timesHeard(kClap), 1);
}

TEST_F(Bath, TheKittenSulksWhenLeftAloneAndThePlaythingsAnswer)
{
    open();
    const auto sulks = [](const State& now) { return now.get("Cat_1_Stand").animation.starts_with("Sad"); };
    const double start = game.state().time;
    EXPECT_GT(game.waitUntil("a sulk", sulks).time - start, 31);

    for (const char* plaything : {"PH2_Cloth1.png", "Ph2_Carpet.png"}) {
        const Rect resting = game.state().get(plaything).box;
        game.down(resting.centre());
        // The plaything must answer the touch at once, so no time is let pass before its box is
        // compared.
        EXPECT_NE(game.state().get(plaything).box, resting) << plaything;
        game.up(resting.centre());
    }
    // Touching the playthings also ends the sulk, for which he gets 7 s.
    game.step(7);
    EXPECT_FALSE(sulks(game.state()));
}

using BoneSprite = EngineTest;

TEST_F(BoneSprite, FollowsWhatItIsToldToAndHidesDuringExcludedAnimations)
{
    SkeletonNode* kitten = createSkeleton(stage, "Cat_1_Stand", {}, 1);
    // An image that does not exist gives null and no sprite.
    EXPECT_EQ(SkeletonSprite::create("absent.png", kitten), nullptr);
    SkeletonSprite* foam = SkeletonSprite::create("shadow.png", kitten);
    foam->AttachBone("Hip", 5, 40);
    foam->offsetScale = {0.5, 0.5};
    foam->ExcludedAnimationInList("Jump");
    kitten->setAnimation(0, "Jump", false);
    step(0.6);
    const BonePose hip = kitten->bone("Hip").value_or(BonePose{});
    // The offset given to AttachBone is added to the bone's place in the world, and offsetScale is
    // added to the bone's scale, not multiplied with it.
    EXPECT_EQ(foam->position(), (hip.worldPosition + Vec2{5, 40}));
    EXPECT_EQ(foam->scaleY(), hip.worldScale.y + 0.5F);
    EXPECT_FALSE(foam->isVisible());

    // Switches off the following of the place only: the position set by hand stays, while
    // visibility still depends on the animation, so the sprite shows again once "Jump" gives way
    // to "Idle".
    foam->CanUpdatePosition(false);
    foam->setPosition(1, 2);
    kitten->setAnimation(0, "Idle", false);
    step(0.1);
    EXPECT_EQ(foam->position(), (Vec2{1, 2}));
    EXPECT_TRUE(foam->isVisible());
}

} // namespace
