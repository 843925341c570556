// Draws a skeleton's animations with the real engine: a row for each animation, a column for each moment.

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tools/drive/OffscreenContext.h"
#include "tools/drive/SteppedHost.h"

#include <cstdio>

using namespace engine;

namespace {

constexpr const char* kUsage =
    "usage: pebblecove-pose SKELETON SHEET.png [--frames N] [--cell PIXELS] [--assets DIR] [ANIMATION...]";
// Added to the height of each cell, on top of the room for the figure.
constexpr float kCaptionHeight = 20;

struct Options {
    std::string skeleton;
    std::filesystem::path sheet;
    std::vector<std::string> animations; // all of them when empty
    int frames = 8;
    int cell = 220; // the longer side of a figure's cell
    SteppedHost::Options host;
};

// The first two words are the skeleton and the sheet; options and animation names may follow in
// any order. An option that comes last without its value falls through to the test for "--" and
// ends in the usage message.
Options parse(const std::vector<std::string>& words)
{
    if (words.size() < 2)
        throw std::invalid_argument(kUsage);
    Options options;
    options.skeleton = words[0];
    options.sheet = std::filesystem::absolute(words[1]);
    for (std::size_t index = 2; index < words.size(); ++index) {
        const std::string& word = words[index];
        const bool hasValue = index + 1 < words.size();
        // atoi gives 0 for a word that is no number, so the clamp turns "--frames x" into 1 frame.
        if (word == "--frames" && hasValue)
            options.frames = std::clamp(std::atoi(words[++index].c_str()), 1, 64);
        else if (word == "--cell" && hasValue)
            options.cell = std::clamp(std::atoi(words[++index].c_str()), 32, 2048);
        else if (word == "--assets" && hasValue)
            options.host.assetFolder = words[++index];
        else if (word.starts_with("--"))
            throw std::invalid_argument(kUsage);
        else
            options.animations.push_back(word);
    }
    return options;
}

// A patch of one colour.
class Patch : public Node {
public:
    Patch(Rect area, Colour colour) : area_(area)
    {
        textures().adopt(white_);
        setColour(colour);
    }

    void draw(Canvas& canvas, const Transform& toWorld) override
    {
        // The picture is a single pixel stretched over the whole area, with tint() passed along
        // for the colour.
        canvas.drawRegion(*white_, {0, 0, 1, 1}, area_, toWorld, tint());
    }

private:
    Rect area_;
    TexturePtr white_ = std::make_shared<Texture>("white", Image{1, 1, {Colour{}}});
};

// A figure held still at one moment, with the words that go with it. It has no parent until
// makeCell() adds it to a cell.
struct Frame {
    SkeletonNode* figure;
    std::string caption;
};

// The frames come out animation by animation, options.frames of them for each, and drawSheet()
// works out rows and columns from that order.
std::vector<Frame> poseFrames(const Options& options)
{
    const auto data = loadSkeleton(options.skeleton + ".json", options.skeleton + ".atlas", 1).data;
    if (!data)
        throw std::runtime_error("there is nothing to draw");
    std::vector<std::string> names = options.animations;
    if (names.empty())
        for (const auto& animation : data->animations)
            names.push_back(animation.first);
    std::vector<Frame> frames;
    for (const std::string& name : names) {
        for (int column = 0; column < options.frames; ++column) {
            auto* figure = make<SkeletonNode>(data);
            // The moments run evenly from the start to the end, both included: 8 frames of a 1.4
            // second animation stand at 0.00, 0.20 and so on to 1.40. With a single frame the max
            // keeps the divisor at 1 instead of 0, and the time is 0.
            const double time =
                figure->animationDuration(name) * column / std::max(1.0, options.frames - 1.0);
            figure->setAnimation(0, name, false);
            figure->enterStage();
            // Each moment has a figure of its own, advanced once from the start, so no pose
            // carries over from the column before.
            figure->advanceTree(time);
            figure->leaveStage();
            char seconds[16];
            std::snprintf(seconds, sizeof seconds, "%.2f", time);
            // The first column's time is zero in any case, so its caption names the row instead.
            frames.push_back({figure, column == 0 ? name : seconds});
        }
    }
    return frames;
}

// `origin` is where the figure's origin lies in its cell, marked by the ground line and a tick.
Node* makeCell(const Frame& frame, Size size, Vec2 origin, float scale)
{
    Node* cell = Node::create();
    // One unit is left free on each side, which shows as a gap of two between neighbouring cells.
    cell->addChild(make<Patch>(Rect{1, 1, size.width - 2, size.height - 2}, Colour{205, 228, 238}));
    cell->addChild(make<Patch>(Rect{1, origin.y - 1, size.width - 2, 1}, Colour{120, 150, 165}));
    cell->addChild(make<Patch>(Rect{origin.x - 1, origin.y - 5, 2, 5}, Colour{120, 150, 165}));
    cell->addChild(frame.figure)->setPosition(origin);
    frame.figure->setScale(scale);
    Label* caption = cell->addChild(Label::create(frame.caption, "Arial Bold", 14));
    // Anchored at its top left corner, so the text hangs down from just below the cell's upper
    // edge.
    caption->setAnchor({0, 1});
    caption->setPosition(4, size.height - 2);
    caption->setColour({40, 50, 60});
    return cell;
}

// All figures are posed before anything is laid out, as the cell size and the scale depend on the
// reach of them all together. Sharing one scale and one origin keeps the figures comparable from
// cell to cell.
bool drawSheet(const Options& options)
{
    const std::vector<Frame> frames = poseFrames(options);
    // Starting from a small box around the origin keeps the origin inside the cell, and keeps the
    // division for the scale from meeting a zero.
    Rect reach{-1, -1, 2, 2};
    for (const Frame& frame : frames)
        reach = reach.united(frame.figure->localBox());
    std::printf("%s reaches x %.0f to %.0f, y %.0f to %.0f\n", options.skeleton.c_str(), reach.x,
                reach.right(), reach.y, reach.top());

    // The longer side of the reach fills options.cell. A reach of 300 by 500 with a cell of 250
    // gives a scale of 0.5 and, with margins and caption, cells of 162 by 276.
    const float scale = static_cast<float>(options.cell) / std::max(reach.width, reach.height);
    const Size cell{std::ceil(reach.width * scale) + 12,
                    std::ceil(reach.height * scale) + 6 + kCaptionHeight};
    // Puts the lower left corner of the reach six units in from the cell's corner: with reach.x at
    // -100 and a scale of 0.5 the origin lies at x 56, and the leftmost point at 6.
    const Vec2 origin = Vec2{6, 6} - Vec2{reach.x, reach.y} * scale;
    const int rows = static_cast<int>(frames.size()) / options.frames;
    const Size size{cell.width * options.frames, cell.height * rows};
    Node* sheet = Node::create();
    for (int index = 0; index < static_cast<int>(frames.size()); ++index) {
        // Heights grow upwards, so the first animation gets the highest row. With 3 rows of 8
        // columns, index 9 goes to row 1, column 1.
        const int row = rows - 1 - index / options.frames;
        sheet->addChild(makeCell(frames[index], cell, origin, scale))
            ->setPosition(cell.width * (index % options.frames), cell.height * row);
    }
    director().setDesignSize(size);
    return director().saveImage(*sheet, size, options.sheet);
}

} // namespace

int main(int count, char** arguments)
{
    try {
        const Options options = parse({arguments + 1, arguments + count});
        // These three are destroyed in reverse order, so the engine goes first and the host and
        // the context outlive it.
        const OffscreenContext context(1, 1);
        SteppedHost host(options.host);
        const Engine engine(host);
        // A missing asset gives 1 even though the sheet was saved, as does a sheet that could not
        // be saved. Anything thrown gives 2.
        return drawSheet(options) && host.missing.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
