// The bus from the side: everyone who rides in it is seen through its windows.

#include "engine/image/Image.h"
#include "tests/support/Game.h"

#include <gmock/gmock.h>

#include <map>
#include <queue>

namespace {

// What the body of the bus draws in front of its riders.
const char* const kNearSide[] = {"School_Bus_Front.png", "School_Bus_Door1.png", "School_Bus_Stair.png",
                                 "School_Bus_Text.png"};

// The middle of each rider's face, as shares of its figure's box from the left and from the top. A seated
// pupil's ears make the top of its box.
struct Rider {
    const char* name;
    Vec2 face;
};
constexpr Rider kRiders[] = {{"Cat_1_Sitting", {0.5F, 0.33F}}, {"Cat_2_Sitting", {0.5F, 0.33F}},
                             {"Cat_3_Sitting", {0.5F, 0.33F}}, {"Cat_4_Sitting", {0.5F, 0.33F}},
                             {"Cat_5_Sitting", {0.5F, 0.33F}}, {"Teacher_Cross", {0.5F, 0.18F}},
                             {"Cat_Standing", {0.5F, 0.22F}}};

// Half the side of the square about the middle of a face that must be clear: the eyes, the nose and the
// mouth.
constexpr float kFace = 12;

const engine::Image& picture(const std::string& name)
{
    static std::map<std::string, engine::Image> pictures;
    auto [place, isNew] = pictures.try_emplace(name);
    if (isNew)
        place->second = engine::readImage(std::filesystem::path(PEBBLECOVE_BUILT_ASSETS) / name);
    return place->second;
}

// How much of the picture, drawn at `where` on the screen and mirrored if the bus faces left, covers the
// square.
int coveredPixels(const engine::Image& image, const Rect& where, bool facesLeft, const Rect& square)
{
    int covered = 0;
    for (float y = square.y; y < square.top(); ++y)
        for (float x = square.x; x < square.right(); ++x) {
            if (!where.contains({x, y}))
                continue;
            const float across = facesLeft ? where.right() - x : x - where.x;
            const auto column = static_cast<int>(across * static_cast<float>(image.width) / where.width);
            const auto row =
                static_cast<int>((where.top() - y) * static_cast<float>(image.height) / where.height);
            if (image.at(std::min(column, image.width - 1), std::min(row, image.height - 1)).a > 40)
                ++covered;
        }
    return covered;
}

// Numbers each clear stretch of a picture, such as the window openings of the near side, from 1.
std::vector<int> openings(const engine::Image& image)
{
    std::vector<int> opening(image.pixels.size(), 0);
    int count = 0;
    for (std::size_t first = 0; first < opening.size(); ++first) {
        if (opening[first] != 0 || image.pixels[first].a > 40)
            continue;
        opening[first] = ++count;
        std::queue<std::size_t> next({first});
        while (!next.empty()) {
            const std::size_t at = next.front();
            next.pop();
            const auto column = static_cast<int>(at % image.width);
            const std::size_t neighbours[] = {column > 0 ? at - 1 : at,
                                              column + 1 < image.width ? at + 1 : at,
                                              at >= std::size_t(image.width) ? at - image.width : at,
                                              at + image.width < opening.size() ? at + image.width : at};
            for (const std::size_t neighbour : neighbours)
                if (opening[neighbour] == 0 && image.pixels[neighbour].a <= 40) {
                    opening[neighbour] = count;
                    next.push(neighbour);
                }
        }
    }
    return opening;
}

void expectEveryFaceInAWindowNow(const State& now, bool facesLeft)
{
    const engine::Image& side = picture(kNearSide[0]);
    static const std::vector<int> opening = openings(side);
    const Rect sideBox = now.get(kNearSide[0]).box;
    std::map<int, Names> ridersByWindow;
    for (const auto& [name, share] : kRiders) {
        const Rect box = now.get(name).box;
        const Vec2 face{box.x + share.x * box.width, box.top() - share.y * box.height};
        const Rect square{face.x - kFace, face.y - kFace, 2 * kFace, 2 * kFace};
        for (const char* part : kNearSide)
            EXPECT_EQ(coveredPixels(picture(part), now.get(part).box, facesLeft, square), 0)
                << part << " covers the face of " << name << " at " << face.x << ", " << face.y;
        const float across = facesLeft ? sideBox.right() - face.x : face.x - sideBox.x;
        const auto column = std::clamp(static_cast<int>(across), 0, side.width - 1);
        const auto row = std::clamp(static_cast<int>(sideBox.top() - face.y), 0, side.height - 1);
        ridersByWindow[opening[static_cast<std::size_t>(row) * side.width + column]].push_back(name);
    }
    // A bench by a window seats three at most; more looks like a crowd squeezed behind one pane.
    for (const auto& [window, riders] : ridersByWindow)
        EXPECT_LE(riders.size(), 3U) << testing::PrintToString(riders);
}

// For a while, so that the riders take several of their poses.
void expectEveryFaceInAWindow(Game& game, bool facesLeft)
{
    for (int look = 0; look < 10; ++look) {
        expectEveryFaceInAWindowNow(game.state(), facesLeft);
        game.step(0.5);
    }
}

// How many of the points seen through the upper openings of the near side, its windows, the far side leaves
// clear, so that whatever stands behind the bus would show through among the riders.
int clearPointsBehindTheWindows(const State& now)
{
    const engine::Image& side = picture(kNearSide[0]);
    const engine::Image& back = picture("School_Bus_Back.png");
    const std::vector<int> opening = openings(side);
    const int outside = opening[0];
    const Rect sideBox = now.get(kNearSide[0]).box;
    const Rect backBox = now.get("School_Bus_Back.png").box;
    int clear = 0;
    for (int row = 0; row < side.height * 3 / 5; row += 2)
        for (int column = 0; column < side.width; column += 2) {
            const int window = opening[static_cast<std::size_t>(row) * side.width + column];
            if (window == 0 || window == outside)
                continue;
            const Vec2 point{sideBox.x + (static_cast<float>(column) + 0.5F) * sideBox.width / side.width,
                             sideBox.top() - (static_cast<float>(row) + 0.5F) * sideBox.height / side.height};
            const auto backColumn = static_cast<int>((point.x - backBox.x) * back.width / backBox.width);
            const auto backRow = static_cast<int>((backBox.top() - point.y) * back.height / backBox.height);
            if (!backBox.contains(point) || back.at(backColumn, backRow).a < 250)
                ++clear;
        }
    return clear;
}

} // namespace

TEST(Bus, NothingBehindTheBusShowsThroughItsWindows)
{
    Game game;
    game.openPhase(6);
    game.step(5);
    EXPECT_EQ(clearPointsBehindTheWindows(game.state()), 0);
}

TEST(Bus, EveryRiderIsSeenThroughAWindowWhicheverWayTheBusFaces)
{
    Game game;
    game.openPhase(6);
    game.step(5); // the drive-in is over
    expectEveryFaceInAWindow(game, false);

    game.send("back");
    game.waitForScene("LevelScreen");
    game.step(3.2);
    game.openPhase(11);
    game.waitToSee("School_Bus_Front.png");
    expectEveryFaceInAWindow(game, true);
}
