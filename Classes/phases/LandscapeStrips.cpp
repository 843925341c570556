#include "Classes/phases/LandscapeStrips.h"

#include "Classes/foundation/Builders.h"
#include "Classes/phases/RoadsideScenery.h"

namespace {

constexpr int kOrder = 1;
constexpr int kTiles = 4;
constexpr float kTileWidth = 2048;
constexpr float kWrapDistance = 5720;
constexpr float kOverlap = 2; // so that rounding never opens a crack at the join

} // namespace

LandscapeStrips::LandscapeStrips(Node* parent, const LandscapeSettings& settings) : settings_(settings)
{
    const Vec2 start = fit(settings.start);
    strips_ = {addStrip(parent, start, false), addStrip(parent, start + Vec2{gap(), 0}, true)};
    // The leading strip stays in front, so that its last trees can reach across the join.
    first()->setZOrder(kOrder);
    for (Layer* strip : strips_)
        if (strip == first() || settings.secondScrolls)
            strip->run(forever(moveBy(0.1F, fit(settings.step, 0))));
}

Layer* LandscapeStrips::addStrip(Node* parent, Vec2 position, bool flipped) const
{
    Layer* strip = parent->addChild(Layer::create(), kOrder);
    strip->setPosition(position);
    strip->setScaleX(settings_.scaleX);
    // A strip is longer than the gap. What would lie over the start of its follower is left undrawn, or the
    // view would change in the windows at the moment of the wrap.
    const float length = gap() > 0 ? gap() / settings_.scaleX + kOverlap : kTiles * kTileWidth;
    for (int i = 0; i < kTiles; ++i) {
        const float x = static_cast<float>(i) * kTileWidth;
        Sprite* tile = createSprite(strip, "Phase6_MainBg_1.png", fit(x, 384));
        tile->setFlipX(flipped);
        tile->setDrawnWidth(length - x);
    }
    RoadsideScenery::plant(strip);
    return strip;
}

float LandscapeStrips::gap() const
{
    return std::copysign(kWrapDistance * ScreenRatioX(), -settings_.step);
}

void LandscapeStrips::wrap() const
{
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        Layer* other = strips_[1 - i];
        if (strips_[i]->x() / gap() <= -1) {
            strips_[i]->setX(other->x() + gap());
            other->setZOrder(kOrder);
            return;
        }
    }
}
