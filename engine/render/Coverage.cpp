#include "engine/render/Coverage.h"

namespace engine {
namespace {

constexpr int kCell = 32;
// Filtering reaches this far into a cell's neighbours, so they have a say in what it is.
constexpr int kReach = 4;
// Below this many cells, changing the blending costs more than it saves.
constexpr int kFewestOpaqueCells = 24;

enum class Kind { Clear, Opaque, Mixed };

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

CoverageSurvey::CoverageSurvey(int width, int height)
    : width_(width), height_(height), columns_((width + kCell - 1) / kCell),
      cells_(columns_ * ((height + kCell - 1) / kCell))
{
}

void CoverageSurvey::addRow(int y, std::span<const Colour> row)
{
    const int firstRow = std::max(y - kReach, 0) / kCell;
    const int lastRow = std::min(y + kReach, height_ - 1) / kCell;
    for (int column = 0; column < columns_; ++column) {
        Cell seen;
        const int right = std::min((column + 1) * kCell + kReach, width_);
        for (int x = std::max(column * kCell - kReach, 0); x < right; ++x) {
            seen.any |= row[x].a;
            seen.all &= row[x].a;
        }
        for (const int cellRow : {firstRow, lastRow}) {
            Cell& cell = cells_[cellRow * columns_ + column];
            cell.any |= seen.any;
            cell.all &= seen.all;
        }
    }
}

void CoverageSurvey::add(const CoverageSurvey& other)
{
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        cells_[index].any |= other.cells_[index].any;
        cells_[index].all &= other.cells_[index].all;
    }
}

Coverage CoverageSurvey::result() const
{
    const Kind solid =
        std::ranges::count(cells_, 255, &Cell::all) < kFewestOpaqueCells ? Kind::Mixed : Kind::Opaque;
    std::vector<Kind> kinds(cells_.size());
    std::ranges::transform(cells_, kinds.begin(), [solid](Cell cell) {
        return cell.any == 0 ? Kind::Clear : (cell.all == 255 ? solid : Kind::Mixed);
    });

    Coverage coverage;
    for (int row = 0; row * kCell < height_; ++row) {
        const Kind* line = &kinds[static_cast<std::size_t>(row) * columns_];
        for (int first = 0, end = 0; first < columns_; first = end) {
            while (end < columns_ && line[end] == line[first])
                ++end;
            if (line[first] == Kind::Clear)
                continue;
            const Vec2 from{first * kCell, row * kCell};
            const Vec2 to{std::min(end * kCell, width_), std::min((row + 1) * kCell, height_)};
            const Rect run{from.x, from.y, to.x - from.x, to.y - from.y};
            addRun(line[first] == Kind::Opaque ? coverage.opaque : coverage.blended, run);
            coverage.bounds = coverage.bounds.united(run);
        }
    }
    return coverage;
}

} // namespace engine
