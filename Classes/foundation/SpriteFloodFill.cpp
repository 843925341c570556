/*
 * Paints on a changeable copy of a line drawing, while the untouched original decides which pixels
 * may be painted. Touches are turned into picture pixels: moving between them stamps the brush
 * along the way, and a touch that never reaches another pixel fills the area under it when it
 * ends. Edits gather in the canvas and show only once it is applied, so each path that paints ends
 * by applying it.
 */
#include "Classes/foundation/SpriteFloodFill.h"

#include "Classes/foundation/Builders.h"
#include "engine/base/Assets.h"

namespace {

constexpr int kLightestLine = 110;

// An unreadable picture is reported and becomes one clear pixel, so the page and the brush still
// have an image to work with.
Image loadImage(const std::string& file)
{
    try {
        return readImage(assetPath(file));
    } catch (const AssetError& error) {
        reportBadAsset(file, error.what());
        return {1, 1, {Colour{0, 0, 0, 0}}};
    }
}

bool sameHue(Colour a, Colour b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

} // namespace

SpriteFloodFill* SpriteFloodFill::create(const std::string& file)
{
    return make<SpriteFloodFill>(file, loadImage(file));
}

SpriteFloodFill::SpriteFloodFill(const std::string& name, Image lineArt)
    : original_(std::move(lineArt)), canvas_(std::make_shared<Texture2DMutable>(name, original_))
{
    textures().adopt(canvas_);
    page_ = addChild(make<Sprite>(canvas_));
    page_->setPosition(screenCentre());
    setBrushSize(2);
    setMultiColor();
    setTouchEnabled(true);
}

// Twelve runs of a hundred colours, once round the colour wheel.
void SpriteFloodFill::setMultiColor()
{
    constexpr int kColours = 12 * 100;
    for (int index = 0; index < kColours; ++index) {
        // Each channel is a clamped triangle wave round the wheel, shifted by its phase. Index 0
        // gives red, since only channel(0) reaches 1; index 200 is one sixth further on, where red
        // and green are both 255.
        const auto channel = [index](float phase) {
            const float sixths = std::fmod(phase + 6.0F * static_cast<float>(index) / kColours, 6.0F);
            return static_cast<std::uint8_t>(255 * std::clamp(std::abs(sixths - 3) - 1, 0.0F, 1.0F));
        };
        rainbow_.push_back({channel(0), channel(4), channel(2)});
    }
}

void SpriteFloodFill::setBrushSize(int size)
{
    Get_BrushData(0.8F * static_cast<float>(std::clamp(size, 1, 10)) / 2);
}

void SpriteFloodFill::Get_BrushData(float scale)
{
    const Image picture = loadImage("Pencil_Brush.png");
    const auto width = static_cast<int>(static_cast<float>(picture.width) * scale);
    const auto height = static_cast<int>(static_cast<float>(picture.height) * scale);
    brush_.clear();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Takes the source pixel that falls on this place and keeps it if it is at least half
            // opaque. With a width of 8, x from 0 to 7 gives offsets -4 to 3. A size that comes
            // down to 0 skips the loops, and with them the divisions, and leaves the brush empty.
            if (picture.at(x * picture.width / width, y * picture.height / height).a >= 128)
                brush_.push_back({x - width / 2, y - height / 2});
        }
    }
}

SpriteFloodFill::Pixel SpriteFloodFill::pixelUnder(const Touch& touch) const
{
    constexpr float kFar = 10000; // keeps a wild touch within an int, and its stroke short
    const Vec2 point = page_->toNodeSpace(touch.location);
    const auto whole = [=](float value) {
        return static_cast<int>(std::floor(std::clamp(value, -kFar, kFar)));
    };
    // Node space counts up from the bottom and the picture down from its top: on a page 100 high,
    // a point at 0.5 is row 99.
    return {whole(point.x), original_.height - 1 - whole(point.y)};
}

bool SpriteFloodFill::isPaintable(int x, int y) const
{
    if (!canvas_->contains(x, y))
        return false;
    // The original is asked, not the canvas, so dark paint never turns into a line that blocks
    // later painting.
    const Colour drawn = original_.at(x, y);
    return drawn.a < 128 || std::max({drawn.r, drawn.g, drawn.b}) > kLightestLine;
}

Colour SpriteFloodFill::nextColour()
{
    if (paint_ == Paint::Rainbow)
        return rainbow_[rainbowIndex_++ % rainbow_.size()];
    return paint_ == Paint::Eraser ? Colour{} : colour_;
}

void SpriteFloodFill::touchBegan(const Touch& touch)
{
    last_ = pixelUnder(touch);
    strokeSteps_ = 0;
}

void SpriteFloodFill::touchMoved(const Touch& touch)
{
    const Pixel to = pixelUnder(touch);
    const Pixel from = std::exchange(last_, to);
    // The longer axis sets the number of stamps, so no gap is left: from (10, 10) to (14, 12) they
    // fall at (11, 10), (12, 11), (13, 11) and (14, 12). A move within one pixel gives no steps
    // and so no division by zero.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int step = 1; step <= steps; ++step) {
        stamp({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
        if (++strokeSteps_ % 10 == 0) {
            audio().stopEffect(strokeSound_);
            strokeSound_ = playSound("color paint.mp3");
        }
    }
    canvas_->apply();
}

void SpriteFloodFill::touchEnded(const Touch& touch)
{
    if (strokeSteps_ == 0)
        fill(pixelUnder(touch));
    endStroke();
}

void SpriteFloodFill::touchCancelled(const Touch& /*touch*/)
{
    endStroke();
}

void SpriteFloodFill::endStroke()
{
    audio().stopEffect(strokeSound_);
    canvas_->apply();
}

void SpriteFloodFill::stamp(Pixel centre)
{
    const Colour colour = nextColour();
    for (const Pixel offset : brush_) {
        if (isPaintable(centre.x + offset.x, centre.y + offset.y))
            canvas_->setPixelAt(centre.x + offset.x, centre.y + offset.y, colour);
    }
}

void SpriteFloodFill::fill(Pixel start)
{
    if (!isPaintable(start.x, start.y))
        return;
    playSound("Color fill tap.mp3");
    const Colour seed = canvas_->pixelAt(start.x, start.y);
    const Colour colour = nextColour();
    if (seed == colour)
        return;

    // The seed is compared without alpha, so a freshly painted pixel may still match it; these
    // marks keep it from being painted again without end.
    std::vector<bool> visited(original_.pixels.size());
    const auto paint = [&](int x, int y) {
        const int index = y * original_.width + x;
        // isPaintable comes first because it rejects positions outside the picture, for which the
        // index means nothing.
        if (!isPaintable(x, y) || visited[index] || !sameHue(canvas_->pixelAt(x, y), seed))
            return false;
        visited[index] = true;
        canvas_->setPixelAt(x, y, colour);
        return true;
    };
    // Spans whose neighbouring rows are still to be looked at wait here and not on the call stack,
    // so a large area cannot exhaust it.
    std::vector<Range> ranges;
    const auto paintSpan = [&](int x, int y) {
        if (!paint(x, y))
            return;
        Range range{y, x, x};
        while (paint(range.first - 1, y))
            --range.first;
        while (paint(range.last + 1, y))
            ++range.last;
        ranges.push_back(range);
    };
    paintSpan(start.x, start.y);
    while (!ranges.empty()) {
        const Range range = ranges.back();
        ranges.pop_back();
        for (int x = range.first; x <= range.last; ++x) {
            paintSpan(x, range.row - 1);
            paintSpan(x, range.row + 1);
        }
    }
}

void SpriteFloodFill::replaceColour(Colour from, Colour to)
{
    recolour([&](int x, int y) { return canvas_->pixelAt(x, y) == from ? to : canvas_->pixelAt(x, y); });
}

void SpriteFloodFill::clear()
{
    recolour([this](int x, int y) { return original_.at(x, y); });
}

void SpriteFloodFill::recolour(const std::function<Colour(int, int)>& colourAt)
{
    for (int y = 0; y < original_.height; ++y) {
        for (int x = 0; x < original_.width; ++x)
            canvas_->setPixelAt(x, y, colourAt(x, y));
    }
    canvas_->apply();
}
