#include "engine/render/Coverage.h"

namespace engine {
namespace {

constexpr int kCell = 32;
// Filtering reaches this far into a cell's neighbours, so they have a say in what it is.
constexpr int kReach = 4;
// Below this many cells, changing the blending costs more than it saves.
constexpr int kFewestOpaqueCells = 24;

enum class Cell { Clear, Opaque, Mixed };

Cell classify(const Image& image, int column, int row)
{
    const int left = std::max(column * kCell - kReach, 0);
    const int right = std::min((column + 1) * kCell + kReach, image.width);
    const int bottom = std::min((row + 1) * kCell + kReach, image.height);
    unsigned any = 0;
    unsigned all = 255;
    for (int y = std::max(row * kCell - kReach, 0); y < bottom && (any == 0 || all == 255); ++y) {
        const Colour* line = &image.at(0, y);
        for (int x = left; x < right; ++x) {
            any |= line[x].a;
            all &= line[x].a;
        }
    }
    if (any == 0)
        return Cell::Clear;
    return all == 255 ? Cell::Opaque : Cell::Mixed;
}

// Adds a run of cells, as part of the rectangle right above it if that is exactly as wide.
void addRun(std::vector<Rect>& rects, const Rect& run)
{
    const auto above = std::ranges::find_if(rects, [&](const Rect& rect) {
        return rect.x == run.x && rect.width == run.width && rect.top() == run.y;
    });
    if (above == rects.end())
        rects.push_back(run);
    else
        above->height += run.height;
}

} // namespace

Coverage Coverage::of(const Image& image)
{
    const int columns = (image.width + kCell - 1) / kCell;
    const int rows = (image.height + kCell - 1) / kCell;
    std::vector<Cell> cells;
    cells.reserve(columns * rows);
    for (int index = 0; index < columns * rows; ++index)
        cells.push_back(classify(image, index % columns, index / columns));
    if (std::ranges::count(cells, Cell::Opaque) < kFewestOpaqueCells)
        std::ranges::replace(cells, Cell::Opaque, Cell::Mixed);

    Coverage coverage;
    for (int row = 0; row < rows; ++row) {
        const Cell* line = &cells[static_cast<std::size_t>(row) * columns];
        for (int first = 0, end = 0; first < columns; first = end) {
            while (end < columns && line[end] == line[first])
                ++end;
            if (line[first] == Cell::Clear)
                continue;
            const Vec2 from{first * kCell, row * kCell};
            const Vec2 to{std::min(end * kCell, image.width), std::min((row + 1) * kCell, image.height)};
            const Rect run{from.x, from.y, to.x - from.x, to.y - from.y};
            addRun(line[first] == Cell::Opaque ? coverage.opaque : coverage.blended, run);
            coverage.bounds = coverage.bounds.united(run);
        }
    }
    return coverage;
}

} // namespace engine
