/*
 * Turns a particle property list into an Emitter and checks it on the way. Absent numbers take a
 * default, while unreadable or oversized ones, a missing picture and unsupported settings throw
 * AssetError. Emitter::load() catches that, reports the file and returns nothing, so a caller gets
 * a full description or none.
 */
#include "engine/particles/Emitter.h"

#include "engine/base/Assets.h"
#include "engine/store/Plist.h"

#include <charconv>

namespace engine {
namespace {

constexpr float kMostParticles = 10000;
constexpr float kLargestNumber = 1e6F;

float number(const Plist& list, const std::string& key, float fallback = 0)
{
    const Plist* entry = list.find(key);
    if (!entry)
        return fallback;
    const std::string& text = entry->text;
    double value = 0;
    // Written as a negated comparison so that NaN, which from_chars accepts, is refused too: each
    // comparison with it is false.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc() ||
        !(std::abs(value) <= kLargestNumber))
        throw AssetError(key + " is not a sensible number");
    return static_cast<float>(value);
}

// `part` goes after the word Variance: startColor with Red reads startColorRed and
// startColorVarianceRed.
Varied varied(const Plist& list, const std::string& key, const std::string& part = "")
{
    return {number(list, key + part), number(list, key + "Variance" + part)};
}

std::array<Varied, 4> colour(const Plist& list, const std::string& key)
{
    return {varied(list, key, "Red"), varied(list, key, "Green"), varied(list, key, "Blue"),
            varied(list, key, "Alpha")};
}

// Without the list the result is empty, and particles keep their own colours. A channel missing
// from a tint counts as 0.
std::vector<Tint> tints(const Plist& list)
{
    std::vector<Tint> found;
    if (const Plist* entry = list.find("tints")) {
        for (const Plist& tint : entry->items)
            found.push_back({number(tint, "Red"), number(tint, "Green"), number(tint, "Blue")});
    }
    return found;
}

Emitter read(const Plist& list)
{
    const Plist* picture = list.find("textureFileName");
    const float capacity = number(list, "maxParticles");
    const Varied life = varied(list, "particleLifespan");
    if (!picture)
        throw AssetError("it names no picture");
    // A capacity below 1 would be cut to 0 by the cast below. The shortest lifespan keeps the
    // default rate finite: at most 10000 / 0.001, or ten million a second.
    if (capacity < 1 || capacity > kMostParticles || life.value < 0.001F)
        throw AssetError("the number of particles or their lifespan is out of range");
    if (number(list, "emitterType") != 0)
        throw AssetError("only gravity emitters are supported");
    // Without emissionRate, the rate is what keeps the system full: 200 particles that live 2
    // seconds need 100 a second. Without a duration, emission has no end.
    return {.picture = picture->text,
            .capacity = static_cast<std::size_t>(capacity),
            .duration = number(list, "duration", -1),
            .rate = std::max(0.0F, number(list, "emissionRate", capacity / life.value)),
            .gravity = {number(list, "gravityx"), number(list, "gravityy")},
            .spread = {number(list, "sourcePositionVariancex"), number(list, "sourcePositionVariancey")},
            .life = life,
            .direction = varied(list, "angle"),
            .speed = varied(list, "speed"),
            .startSize = varied(list, "startParticleSize"),
            .endSize = varied(list, "finishParticleSize"),
            .startSpin = varied(list, "rotationStart"),
            .endSpin = varied(list, "rotationEnd"),
            .startColour = colour(list, "startColor"),
            .endColour = colour(list, "finishColor"),
            .tints = tints(list),
            .movesWithParent = number(list, "movesWithParent") != 0};
}

} // namespace

std::optional<Emitter> Emitter::load(const std::string& file)
{
    const auto list = loadPlist(file);
    try {
        // A list that did not load gives nothing, with no report from here.
        return list ? std::optional(read(*list)) : std::nullopt;
    } catch (const AssetError& error) {
        reportBadAsset(file, error.what());
        return std::nullopt;
    }
}

} // namespace engine
