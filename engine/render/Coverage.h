#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Where a picture, drawn from each of its levels, comes out fully opaque and where it can come out anything
// but clear, as the baker worked it out and wrote it beside the picture. In texels of level 0 from its top
// left.
class Coverage {
public:
    // What drawing from one level leaves: no two rectangles overlap, in either list or across them.
    struct Level {
        std::vector<Rect> opaque;
        std::vector<Rect> blended;
    };

    // Nothing known, as for text or a picture made while the game runs: all of it is drawn, blended.
    Coverage() = default;
    explicit Coverage(std::vector<Level> levels);

    // Reads what the baker writes for a picture of this size. Throws AssetError.
    static Coverage parse(std::string_view bytes, Size size);

    // Cuts `source` into disjoint rectangles that cover all of it that can be drawn from `level`, appended to
    // the two lists: every pixel whose centre falls in an opaque one comes out fully opaque, filtering
    // included, and nothing outside both is drawn at all.
    void trim(const Rect& source, int level, std::vector<Rect>& opaque, std::vector<Rect>& blended) const;

private:
    // The rectangles of a level, and for each band of rows those that reach into it, so that a small region
    // of a large atlas page looks at its neighbours only.
    struct Index {
        std::vector<std::vector<std::uint32_t>> bands;
    };

    void index();
    void cut(const Rect& source, std::size_t level, bool opaque, std::vector<Rect>& into) const;

    std::vector<Level> levels_;
    std::vector<Index> indices_;
};

} // namespace engine
