#pragma once

#include "engine/image/Image.h"

#include <vector>

namespace engine {

// Where a picture has anything to draw, and where that needs no blending. In pixels from its top left.
struct Coverage {
    Rect bounds;
    std::vector<Rect> opaque;
    std::vector<Rect> blended;
    // The same as `blended`, without its smaller clear squares: for a picture drawn large.
    std::vector<Rect> blendedFinely;
};

// Works a picture's coverage out from its rows, as they come.
class CoverageSurvey {
public:
    CoverageSurvey(int width, int height);

    void addRow(int y, std::span<const Colour> row);
    // Takes in what another survey of the same picture has seen of other rows.
    void add(const CoverageSurvey& other);
    Coverage result() const;

private:
    // The alphas in and near a square of the picture, or-ed and and-ed together.
    struct Cell {
        std::uint8_t any = 0;
        std::uint8_t all = 255;
    };

    int width_;
    int height_;
    int columns_;
    int fineColumns_;
    std::vector<Cell> cells_;
    std::vector<Cell> fineCells_;
};

} // namespace engine
