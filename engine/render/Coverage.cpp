#include "engine/render/Coverage.h"

#include "engine/base/Assets.h"

namespace engine {
namespace {

// Rows of texels in a band of the index. An atlas page holds some dozens of regions, a few hundred texels
// high, each cut into some tens of rectangles.
constexpr int kBandRows = 64;
constexpr std::string_view kMagic = "SHP1";

// Reads little-endian numbers off the front of the bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    unsigned number(std::size_t size)
    {
        if (bytes_.size() < size)
            throw AssetError("the shapes end too soon");
        unsigned value = 0;
        for (std::size_t at = size; at-- > 0;)
            value = value << 8U | static_cast<unsigned char>(bytes_[at]);
        bytes_.remove_prefix(size);
        return value;
    }
    bool done() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
};

Rect overlap(const Rect& one, const Rect& other)
{
    const float left = std::max(one.x, other.x);
    const float bottom = std::max(one.y, other.y);
    return {left, bottom, std::min(one.right(), other.right()) - left,
            std::min(one.top(), other.top()) - bottom};
}

int bandOf(float row)
{
    return std::max(static_cast<int>(row) / kBandRows, 0);
}

} // namespace

Coverage::Coverage(std::vector<Level> levels) : levels_(std::move(levels))
{
    index();
}

Coverage Coverage::parse(std::string_view bytes, Size size)
{
    if (!bytes.starts_with(kMagic))
        throw AssetError("these are not shapes");
    Reader read(bytes.substr(kMagic.size()));
    const Size shaped{static_cast<float>(read.number(2)), static_cast<float>(read.number(2))};
    if (shaped != size)
        throw AssetError("the shapes are of a picture of another size");
    std::vector<Level> levels(read.number(1));
    const Rect whole{0, 0, size.width, size.height};
    for (Level& level : levels) {
        const unsigned opaque = read.number(2);
        const unsigned blended = read.number(2);
        for (auto [rects, count] : {std::pair{&level.opaque, opaque}, std::pair{&level.blended, blended}}) {
            rects->reserve(count);
            for (unsigned index = 0; index < count; ++index) {
                Rect& rect = rects->emplace_back();
                for (float* side : {&rect.x, &rect.y, &rect.width, &rect.height})
                    *side = static_cast<float>(read.number(2));
                if (rect.empty() || overlap(rect, whole) != rect)
                    throw AssetError("a shape lies outside the picture");
            }
        }
    }
    if (!read.done())
        throw AssetError("the shapes go on past their end");
    return Coverage(std::move(levels));
}

void Coverage::index()
{
    indices_.resize(levels_.size());
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        auto& bands = indices_[level].bands;
        std::uint32_t number = 0;
        for (const auto* rects : {&levels_[level].opaque, &levels_[level].blended}) {
            for (const Rect& rect : *rects) {
                const int last = bandOf(rect.top() - 1);
                if (static_cast<int>(bands.size()) <= last)
                    bands.resize(last + 1);
                for (int band = bandOf(rect.y); band <= last; ++band)
                    bands[band].push_back(number);
                ++number;
            }
        }
    }
}

void Coverage::trim(const Rect& source, int level, std::vector<Rect>& opaque,
                    std::vector<Rect>& blended) const
{
    if (level < 0 || static_cast<std::size_t>(level) >= levels_.size()) {
        blended.push_back(source);
        return;
    }
    const Level& shapes = levels_[level];
    const auto& bands = indices_[level].bands;
    const int first = bandOf(source.y);
    const int last = std::min(bandOf(std::ceil(source.top()) - 1), static_cast<int>(bands.size()) - 1);
    for (int band = first; band <= last; ++band) {
        for (const std::uint32_t number : bands[band]) {
            const bool isOpaque = number < shapes.opaque.size();
            Rect rect = isOpaque ? shapes.opaque[number] : shapes.blended[number - shapes.opaque.size()];
            // Each is cut once, in the first band that it and the source share.
            if (std::max(bandOf(rect.y), first) != band)
                continue;
#if PEBBLECOVE_RENDERER_FAULT == 2
            rect = isOpaque ? Rect{rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2} : rect;
#endif
            if (const Rect piece = overlap(rect, source); !piece.empty())
                (isOpaque ? opaque : blended).push_back(piece);
        }
    }
}

} // namespace engine
