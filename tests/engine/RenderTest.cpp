/*
 * Draws small scenes on an offscreen surface and checks pixels read back from it. The tests paint
 * their own PNG files into a temporary folder, put sprites of them on the stage and ask for the
 * colour at a point of the 1024 by 768 design frame. Many of them guard work the renderer saves
 * itself, by keeping earlier drawing, halved levels or freed memory, which must not show in the
 * result. The last test needs no drawing: it checks how a picture's rows are surveyed for clear
 * and opaque areas.
 */
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/OffscreenContext.h"

#include <fstream>
#include <numeric>

using namespace engine;

namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kClear{0, 0, 0, 0};

// Draws on a surface half as wide as the design frame and a quarter as high.
class Render : public EngineTest {
protected:
    Render() : EngineTest({.dataFolder = {}, .assetFolder = makeTemporaryFolder()})
    {
        // The two axes are scaled differently, so that mixing up width and height shows.
        running.setSurfaceSize(512, 192);
    }
    ~Render() override { std::filesystem::remove_all(stepped.assetFolder()); }

    // Asks for the colours row by row from the top: with a side of 4, index 5 is x 1, y 1.
    void paint(const std::string& file, int side, const std::function<Colour(int, int)>& colourAt)
    {
        Image image{side, side, {}};
        for (int index = 0; index < side * side; ++index)
            image.pixels.push_back(colourAt(index % side, index / side));
        writePng(image, stepped.assetFolder() / file);
    }
    Sprite* add(const std::string& file, int side, const std::function<Colour(int, int)>& colourAt)
    {
        paint(file, side, colourAt);
        Sprite* sprite = stage->addChild(Sprite::create(file));
        // The middle of the design frame. A picture with a side of 400 then covers x 312 to 712
        // and y 184 to 584.
        sprite->setPosition(512, 384);
        return sprite;
    }
    // Red above, blue below and to the left, clear in the remaining quarter.
    Sprite* addFlag()
    {
        return add("flag.png", 400, [](int x, int y) { return y < 200 ? kRed : (x < 200 ? kBlue : kClear); });
    }
    // Draws a new frame at every call, so two calls in a row also test the frame after. The point
    // has y upwards while the rows read back count from the top: {412, 484} is column 206, row
    // (768 - 484) / 4 = 71. Alpha is not compared.
    testing::AssertionResult shows(Vec2 point, Colour wanted, int tolerance = 2)
    {
        running.draw();
        const Colour got = Renderer::readPixels(512, 192).at(static_cast<int>(point.x / 2),
                                                             static_cast<int>((768 - point.y) / 4));
        if (std::max({std::abs(got.r - wanted.r), std::abs(got.g - wanted.g), std::abs(got.b - wanted.b)}) <=
            tolerance)
            return testing::AssertionSuccess();
        // The plus signs turn the bytes into integers, which would otherwise print as characters.
        return testing::AssertionFailure() << "it shows " << +got.r << " " << +got.g << " " << +got.b;
    }

    // Optional so that emplace can end one context and start another, as when a host loses its
    // own. The engine belongs to the base class, so it is made before there is a context and
    // destroyed after the context is gone.
    std::optional<OffscreenContext> context{std::in_place, 512, 192};
};

TEST_F(Render, PicturesStandUprightFlipTurnAndBlend)
{
    add("ground.png", 760, [](int, int) { return Colour{0, 255, 0}; });
    Sprite* flag = addFlag();
    EXPECT_TRUE(shows({412, 484}, kRed));
    EXPECT_TRUE(shows({412, 284}, kBlue));
    EXPECT_TRUE(shows({612, 284}, {0, 255, 0}));
    // The ground covers x 132 to 892, so this point is off it.
    EXPECT_TRUE(shows({100, 384}, kBlack));
    flag->setFlipX(true);
    EXPECT_TRUE(shows({612, 284}, kBlue));
    flag->setRotation(90);
    // Positive angles turn clockwise, which brings the red upper half to the right. Turned the
    // other way, the clear quarter would be here and the green ground would show.
    EXPECT_TRUE(shows({612, 284}, kRed));
    flag->setRotation(0);
    flag->setOpacity(128);
    // 128 / 255 of the red over the green leaves 127 of the green.
    EXPECT_TRUE(shows({412, 484}, {128, 127, 0})) << "a faded opaque picture is blended after all";
}

TEST_F(Render, APartOfAStretchedPictureShowsWhatTheWholeWouldThereAndNothingElse)
{
    Sprite* quarters = add("quarters.png", 400, [](int x, int y) {
        return y < 200 ? (x < 200 ? kRed : kBlue) : (x < 200 ? kGreen : kWhite);
    });
    // The box now covers x 112 to 912 and y 184 to 584, and the drawn part x 112 to 512 and y 384
    // to 584.
    quarters->setContentSize({800, 400});
    quarters->setDrawnPart({0, 200, 400, 200}); // the upper left quarter of the box
    // A flip turns the picture within its box while the drawn part stays where it is, so flipping
    // across brings the blue upper right quarter into it, and flipping both ways the white one.
    const struct {
        bool flipX;
        bool flipY;
        Colour shown;
    } kCases[] = {{false, false, kRed}, {true, false, kBlue}, {false, true, kGreen}, {true, true, kWhite}};
    for (const auto& [flipX, flipY, shown] : kCases) {
        SCOPED_TRACE(testing::Message() << "flipped " << flipX << " " << flipY);
        quarters->setFlipX(flipX);
        quarters->setFlipY(flipY);
        EXPECT_TRUE(shows({212, 484}, shown));
        EXPECT_TRUE(shows({492, 564}, shown)) << "near the part's corner";
        EXPECT_TRUE(shows({712, 484}, kBlack));
        EXPECT_TRUE(shows({212, 284}, kBlack));
    }
}

TEST_F(Render, OpacityStaysWithItsNodeAndShrunkPicturesDoNotShimmer)
{
    Sprite* flag = addFlag();
    Sprite* stripes = add("stripes.png", 400, [](int x, int) { return x % 8 < 4 ? Colour{} : kBlack; });
    flag->addChild(stripes)->setPosition(200, 200);
    // The flag becomes quite clear, but its child keeps its own opacity.
    flag->setOpacity(0);
    // A pair of stripes, 8 pixels, shrinks to 0.96, about half a pixel of the surface, so the
    // right result is their average, grey. Picking single pixels instead would make the colour
    // jump as x moves by fractions.
    stripes->setScale(0.12F);
    for (const float x : {200.0F, 200.4F, 201.1F}) {
        stripes->setX(x);
        EXPECT_TRUE(shows({512, 384}, {128, 128, 128}, 10));
    }
}

// Its halved levels are let go of while it is drawn whole, and made again exactly as they were.
TEST_F(Render, AShrunkPictureLooksTheSameAfterItsLevelsWereLetGoAndTheContextLost)
{
    // Neighbouring pixels differ strongly, as the values wrap at 256, so levels halved in another
    // way would not compare equal.
    Sprite* picture = add("mosaic.png", 400, [](int x, int y) {
        return Colour{static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 59),
                      static_cast<std::uint8_t>(x * y)};
    });
    const auto drawShrunk = [&] {
        picture->setScale(0.12F);
        running.draw();
        return Renderer::readPixels(512, 192).pixels;
    };
    const std::vector<Colour> shrunk = drawShrunk();
    picture->setScale(1);
    for (int frame = 0; frame < 300; ++frame)
        running.draw();
    EXPECT_EQ(drawShrunk(), shrunk);
    // The new context is in place before the engine is told; whatever the engine had in the old
    // one is gone by then.
    context.emplace(512, 192);
    running.contextRecreated();
    EXPECT_EQ(drawShrunk(), shrunk);
}

TEST_F(Render, PicturesOutliveTheCacheAndTheContext)
{
    addFlag();
    EXPECT_TRUE(shows({412, 484}, kRed));
    // Emptying the cache must not take the picture from a sprite that still shows it.
    textures().removeAll();
    EXPECT_TRUE(shows({412, 484}, kRed));
    context.emplace(512, 192);
    running.contextRecreated();
    EXPECT_TRUE(shows({412, 484}, kRed));
}

TEST_F(Render, ASurfaceOfAnotherSizeGetsAWholeFrame)
{
    addFlag();
    EXPECT_TRUE(shows({412, 484}, kRed));
    running.setSurfaceSize(256, 96); // a quarter of the surface, from its lower left corner
    running.draw();
    const Image smaller = Renderer::readPixels(256, 96);
    // The surface is now a quarter of the design frame across and an eighth of it down.
    EXPECT_EQ(smaller.at(412 / 4, (768 - 484) / 8), kRed);
    EXPECT_EQ(smaller.at(412 / 4, (768 - 284) / 8), kBlue);
    EXPECT_EQ(smaller.at(100 / 4, (768 - 384) / 8), kBlack);
    // Growing again needs a whole frame too, with the black round the flag as well as the flag.
    running.setSurfaceSize(512, 192);
    EXPECT_TRUE(shows({412, 284}, kBlue));
    EXPECT_TRUE(shows({100, 384}, kBlack));
}

TEST_F(Render, TheFadeGoesThroughBlack)
{
    addFlag();
    director().replaceScene(TransitionFade::create(2, Scene::create()));
    step(0.5);
    // The first of the two seconds darkens the old scene, so after half of it about half of the
    // 255 is left.
    EXPECT_TRUE(shows({412, 484}, {131, 0, 0}));
}

// Only one scene's pictures take memory at a time: the incoming scene's are read once it is shown, and the
// outgoing scene's are freed as it is hidden.
TEST_F(Render, ATransitionHoldsThePicturesOfOneSceneAtATime)
{
    addFlag();
    // Watches the texture without keeping it alive.
    const std::weak_ptr<Texture> outgoing = textures().get("flag.png");
    Scene* incoming = Scene::create();
    paint("ground.png", 760, [](int, int) { return kRed; });
    incoming->addChild(Sprite::create("ground.png"))->setPosition(512, 384);
    director().replaceScene(TransitionFade::create(2, incoming));
    step(0.5);
    EXPECT_TRUE(shows({412, 484}, {131, 0, 0}));
    EXPECT_TRUE(shows({412, 284}, {0, 0, 131}));

    // The file changes from red to blue in the middle of the fade. Blue at the end therefore
    // proves that the picture was not read for good when its sprite was made, nor when the context
    // was lost.
    paint("ground.png", 760, [](int, int) { return kBlue; }); // what the incoming scene will read
    context.emplace(512, 192);
    running.contextRecreated();
    step(0.6);
    // At 1.1 seconds the scenes have changed places, which happens at 1, and nothing may hold the
    // flag's texture any longer.
    EXPECT_TRUE(outgoing.expired());
    step(1);
    EXPECT_TRUE(shows({412, 484}, kBlue));
}

// The frame that first shows a scene sends only the pictures it draws; those off the screen follow a few
// frames later, drawn or not, and one of them that is damaged is told then.
TEST_F(Render, AScenesFirstFrameSendsWhatItShowsAndTheRestFollow)
{
    addFlag();
    Scene* incoming = Scene::create();
    paint("ground.png", 760, [](int, int) { return kRed; });
    incoming->addChild(Sprite::create("ground.png"))->setPosition(512, 384);
    paint("aside.png", 100, [](int, int) { return kBlue; });
    // The first 200 bytes include the PNG header, so the sprite gets a size and the damage comes
    // out when the pixels are decoded.
    std::filesystem::resize_file(stepped.assetFolder() / "aside.png", 200);
    incoming->addChild(Sprite::create("aside.png"))->setPosition(2000, 384);
    director().replaceScene(TransitionFade::create(2, incoming));
    step(1.1);
    // A tenth of the way out of the black, red is at about 25, hence the wide tolerance.
    EXPECT_TRUE(shows({412, 484}, {30, 0, 0}, 30));
    // The damaged picture is off the screen, so this frame has not needed it yet.
    EXPECT_TRUE(stepped.missing.empty());
    for (int frame = 0; frame < 3; ++frame)
        running.draw();
    EXPECT_EQ(stepped.missing, std::vector<std::string>{"aside.png"});
}

// A picture that takes over the memory of a freed one of its size shows its own pixels, and so do its halved
// levels.
TEST_F(Render, APictureInTheMemoryOfAFreedOneShowsItsOwnPixels)
{
    // Shrunk to 0.3, so that it is drawn from its halved levels.
    add("red.png", 400, [](int, int) { return kRed; })->setScale(0.3F);
    EXPECT_TRUE(shows({512, 384}, kRed));
    Scene* incoming = Scene::create();
    paint("blue.png", 400, [](int, int) { return kBlue; });
    Sprite* blue = incoming->addChild(Sprite::create("blue.png"));
    blue->setPosition(512, 384);
    blue->setScale(0.3F);
    director().replaceScene(TransitionFade::create(2, incoming));
    step(1.1);
    // A frame soon after the change, when the red picture has been let go and the blue one, of the
    // same size, can take its memory.
    running.draw();
    step(1);
    EXPECT_TRUE(shows({512, 384}, kBlue));
    // The check before this one saw the halved levels; at full size the picture's own pixels are
    // seen.
    blue->setScale(1);
    EXPECT_TRUE(shows({412, 484}, kBlue));
}

TEST_F(Render, ASceneIsSavedAtItsOwnSizeAndFailureIsTold)
{
    addFlag();
    ASSERT_TRUE(director().saveImage(*stage, {1024, 768}, "saved.png"));
    const Image saved = readImage(stepped.writableFolder() / "saved.png");
    EXPECT_EQ(saved.width, 1024);
    // Row 284 from the top is y 484, in the red half; a picture saved upside down would be blue
    // here.
    EXPECT_EQ(saved.at(412, 284), kRed);
    // The folder does not exist. The check after this makes sure that neither saving nor failing
    // to save disturbs what the screen shows.
    EXPECT_FALSE(director().saveImage(*stage, {1024, 768}, "nowhere/saved.png"));
    EXPECT_TRUE(shows({412, 484}, kRed));
}

TEST_F(Render, BadPicturesAreReportedAndShowNothing)
{
    addFlag();
    // Cut after its sprite was made, so the sprite has a size and the damage is found when the
    // flag is first drawn. That is why it comes last in the list of missing files, after the two
    // that fail at creation.
    std::filesystem::resize_file(stepped.assetFolder() / "flag.png", 200);
    std::ofstream(stepped.assetFolder() / "words.png") << "not a picture";
    for (const char* file : {"words.png", "absent.png"})
        EXPECT_TRUE(stage->addChild(Sprite::create(file))->boundingBox().empty());
    EXPECT_TRUE(shows({412, 484}, kBlack));
    // A second frame, which must not report the flag again.
    EXPECT_TRUE(shows({412, 484}, kBlack));
    EXPECT_EQ(stepped.missing, (std::vector<std::string>{"words.png", "absent.png", "flag.png"}));
}

// More pictures than there are decoders, each of several bands, come whole and in place; a damaged one among
// them is told and shows nothing.
TEST_F(Render, ManyPicturesAtOnceArriveWholeAndADamagedOneAlone)
{
    constexpr int kPictures = 13;
    constexpr int kDamaged = 6;
    // The row picks one of three bands: row 400 gives 400 * 3 / 700 = 1, blue, and picture 3 adds
    // 3 to its green.
    const auto bandColour = [](int picture, int row) {
        constexpr Colour kBands[] = {{250, 0, 0}, {0, 0, 250}, {0, 250, 0}};
        Colour colour = kBands[row * 3 / 700];
        colour.g = static_cast<std::uint8_t>(colour.g + picture);
        return colour;
    };
    std::vector<Sprite*> sprites;
    for (int picture = 0; picture < kPictures; ++picture) {
        Image image{1000, 700, {}};
        for (int index = 0; index < image.width * image.height; ++index) {
            // The unsigned product wraps, and its top eight bits serve as noise. Noise compresses
            // worse than plain bands, so half of the file still holds a good part of the picture
            // and decoding breaks off midway.
            const auto noise = static_cast<std::uint8_t>(index * 2654435761U >> 24);
            image.pixels.push_back(picture == kDamaged ? Colour{noise, noise, noise}
                                                       : bandColour(picture, index / image.width));
        }
        const std::string file = "picture " + std::to_string(picture) + ".png";
        writePng(image, stepped.assetFolder() / file);
        if (picture == kDamaged)
            std::filesystem::resize_file(stepped.assetFolder() / file,
                                         std::filesystem::file_size(stepped.assetFolder() / file) / 2);
        sprites.push_back(stage->addChild(Sprite::create(file)));
        sprites.back()->setPosition(512, 384);
    }
    // The pictures lie on top of one another, so one is made visible at a time.
    for (int shown = 0; shown < kPictures; ++shown) {
        for (int picture = 0; picture < kPictures; ++picture)
            sprites[picture]->setVisible(picture == shown);
        for (const int row : {100, 400, 650}) {
            const Colour wanted = shown == kDamaged ? kBlack : bandColour(shown, row);
            // The picture is 700 high round 384, so its top is at 734 and row 100 at 634.
            EXPECT_TRUE(shows({512, 734.0F - static_cast<float>(row)}, wanted))
                << "picture " << shown << ", row " << row;
        }
    }
    EXPECT_EQ(stepped.missing, std::vector<std::string>{"picture 6.png"});
}

// Where an opaque picture paints all over, what moves under it is not drawn again; through its window it is.
TEST_F(Render, WhatMovesUnderAnOpaquePictureIsSeenThroughItsWindowOnly)
{
    Sprite* ball = add("ball.png", 64, [](int, int) { return kBlue; });
    // At {512, 384} the wall covers x 256 to 768 and y 128 to 640, and its window x 448 to 576 and
    // y 320 to 448.
    Sprite* wall = add("wall.png", 512, [](int x, int y) {
        return x >= 192 && x < 320 && y >= 192 && y < 320 ? kClear : kRed;
    });
    struct Step {
        Vec2 ball;
        Vec2 wall;
        Colour inTheWindow;
        Colour atTheBall;
    };
    // The ball is 64 across, so at x 330 it ends at 362, well short of the window. With the wall
    // at x 900, which then begins at 644, the ball at x 340 lies in the open and the old window's
    // place is black.
    const Step steps[] = {
        {{512, 384}, {512, 384}, kBlue, kBlue},  // seen through the window
        {{330, 384}, {512, 384}, kBlack, kRed},  // gone behind the wall
        {{340, 200}, {512, 384}, kBlack, kRed},  // and on behind it
        {{512, 390}, {512, 384}, kBlue, kBlue},  // back in the window
        {{340, 200}, {900, 384}, kBlack, kBlue}, // the wall gone aside
    };
    for (const auto& [at, wallAt, inTheWindow, atTheBall] : steps) {
        ball->setPosition(at);
        wall->setPosition(wallAt);
        EXPECT_TRUE(shows({512, 384}, inTheWindow)) << at.x << " " << at.y;
        // A second frame with nothing moved since the first, which must come out the same.
        EXPECT_TRUE(shows(at, atTheBall)) << at.x << " " << at.y;
    }
}

// While everything moves, frames are drawn without the kept picture, which must not be taken for them after.
TEST_F(Render, AFrameAfterEverythingMovedShowsWhereItAllCameToRest)
{
    Sprite* field = add("field.png", 1024, [](int x, int) { return x < 512 ? kRed : kBlue; });
    Sprite* ball = add("ball.png", 64, [](int, int) { return kBlack; });
    ball->setPosition(100, 700);
    // The first frame draws all that is new over the kept picture; the second, into it.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_TRUE(shows({700, 384}, kBlue));
    // The field fills most of the surface, so each of these moves changes nearly everything. The
    // point 50 to the left of its middle is red wherever it stands.
    for (const float x : {600, 700, 800}) {
        field->setPosition(x, 384);
        EXPECT_TRUE(shows({x - 50, 384}, kRed)) << x;
    }
    // The field rests at 800, covering x 288 to 1312, and the ball alone moves, so the kept
    // picture can serve again. One kept from when the field stood at 512 would show red at x 150
    // and blue at x 700.
    for (const float y : {690, 680}) {
        ball->setPosition(100, y);
        EXPECT_TRUE(shows({150, 384}, kBlack)) << y;
        EXPECT_TRUE(shows({700, 384}, kRed)) << y;
        EXPECT_TRUE(shows({850, 384}, kBlue)) << y;
    }
}

// A large picture baked also in strips is drawn from them when they make it up exactly, and else from itself.
TEST_F(Render, APictureInStripsIsDrawnFromThemWhenTheyFit)
{
    constexpr Colour kGrey{128, 128, 128};
    const auto write = [&](const std::string& file, int width, int height, Colour colour) {
        writePng(Image{width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height, colour)},
                 stepped.assetFolder() / file);
    };
    struct Case {
        std::vector<int> stripHeights;
        int stripWidth;
        Colour top, bottom;
    };
    // The strips are stacked from the top, the last one blue and those above it red, while the
    // picture itself is grey, so the colour tells which of them was drawn. In the first case 300 +
    // 300 + 100 makes up the 700 rows.
    const Case cases[] = {
        {{300, 300, 100}, 600, kRed, kBlue},
        {{300, 300}, 600, kGrey, kGrey},      // too few rows
        {{300, 300, 100}, 599, kGrey, kGrey}, // too narrow
        {{700}, 600, kGrey, kGrey},           // one strip is no help
    };
    int picture = 0;
    for (const auto& [heights, width, top, bottom] : cases) {
        // A name of its own for each case keeps the files and textures of the one before out of
        // it.
        const std::string stem = "big " + std::to_string(++picture);
        write(stem + ".png", 600, 700, kGrey);
        for (std::size_t strip = 0; strip < heights.size(); ++strip)
            write(stem + ".strip" + std::to_string(strip) + ".png", width, heights[strip],
                  strip + 1 < heights.size() ? kRed : kBlue);
        Sprite* sprite = stage->addChild(Sprite::create(stem + ".png"));
        sprite->setPosition(512, 384);
        // The picture reaches from y 34 to 734, so this is 50 below its top and the next point 50
        // above its bottom, inside the last strip.
        EXPECT_TRUE(shows({512, 684}, top)) << stem;
        EXPECT_TRUE(shows({512, 84}, bottom)) << stem;
        sprite->removeFromParent();
    }
    // Strips that do not fit are passed over without being reported.
    EXPECT_TRUE(stepped.missing.empty());

    write("damaged.png", 600, 700, kGrey);
    for (const int strip : {0, 1})
        write("damaged.strip" + std::to_string(strip) + ".png", 600, 350, kRed);
    // The header survives in 60 bytes, so by their sizes the strips still fit, 350 + 350 = 700
    // rows, and the damage shows when they are decoded.
    std::filesystem::resize_file(stepped.assetFolder() / "damaged.strip1.png", 60);
    stage->addChild(Sprite::create("damaged.png"))->setPosition(512, 384);
    // This point lies in the undamaged strip, yet it stays black: one bad strip takes the whole
    // picture with it, and the name reported is the picture's, not the strip's.
    EXPECT_TRUE(shows({512, 684}, kBlack));
    EXPECT_EQ(stepped.missing, std::vector<std::string>{"damaged.png"});
}

TEST(Coverage, LeavesOutClearBordersAndBlendsOnlyEdges)
{
    CoverageSurvey survey(1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        std::vector row(1024, kClear);
        // Rows above and below the square get a count of 0 and so stay clear.
        std::fill_n(&row[256], y >= 256 && y < 768 ? 512 : 0, kRed);
        survey.addRow(y, row);
    }
    const Coverage coverage = survey.result();
    // The red square spans 256 to 768. The bounds reach 32 further on each side, 224 to 800, and
    // the opaque part stays 32 inside it, 288 to 736.
    EXPECT_EQ(coverage.bounds, (Rect{224, 224, 576, 576}));
    EXPECT_EQ(coverage.opaque, (std::vector{Rect{288, 288, 448, 448}}));
    EXPECT_EQ(coverage.blended.size(), 4);
    // Finely, the blended cells lose what is clear but for the edges' filtering.
    const auto area = [](const std::vector<Rect>& rects) {
        return std::accumulate(rects.begin(), rects.end(), 0.0F,
                               [](float sum, const Rect& rect) { return sum + rect.width * rect.height; });
    };
    // The area of the ring between bounds and opaque part: four pieces that overlapped one another
    // would add up to more.
    EXPECT_EQ(area(coverage.blended), 576 * 576 - 448 * 448);
    // Here the ring reaches 8 beyond the square instead of 32: 512 + 2 * 8 = 528.
    EXPECT_EQ(area(coverage.blendedFinely), 528 * 528 - 448 * 448);
    // Every fine piece must lie within a coarse one, so that drawing the fine ones touches nothing
    // the coarse ones would not.
    for (const Rect& fine : coverage.blendedFinely) {
        EXPECT_TRUE(std::ranges::any_of(coverage.blended, [&](const Rect& rect) {
            return rect.x <= fine.x && fine.right() <= rect.right() && rect.y <= fine.y &&
                   fine.top() <= rect.top();
        }));
    }
}

} // namespace
