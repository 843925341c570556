#include "engine/render/Coverage.h"

#include <tuple>

namespace engine {
namespace {

constexpr int kCell = 32;
// The squares a blended cell is taken apart into, when its picture is drawn large.
constexpr int kFineCell = 8;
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
      fineColumns_((width + kFineCell - 1) / kFineCell), cells_(columns_ * ((height + kCell - 1) / kCell)),
      fineCells_(fineColumns_ * ((height + kFineCell - 1) / kFineCell))
{
}

// A cell and its reach are made of whole pieces of a row this many pixels long, so each pixel is looked at
// once.
void CoverageSurvey::addRow(int y, std::span<const Colour> row)
{
    std::vector<Cell> pieces((width_ + kReach - 1) / kReach);
    for (int x = 0; x < width_; ++x) {
        pieces[x / kReach].any |= row[x].a;
        pieces[x / kReach].all &= row[x].a;
    }
    for (const auto& [side, columns, cells] : {std::tuple{kCell, columns_, std::span(cells_)},
                                               std::tuple{kFineCell, fineColumns_, std::span(fineCells_)}}) {
        const int firstRow = std::max(y - kReach, 0) / side;
        const int lastRow = std::min(y + kReach, height_ - 1) / side;
        for (int column = 0; column < columns; ++column) {
            Cell seen;
            const auto end = static_cast<int>(
                std::min<std::size_t>(((column + 1) * side + kReach) / kReach, pieces.size()));
            for (int piece = std::max(column * side - kReach, 0) / kReach; piece < end; ++piece) {
                seen.any |= pieces[piece].any;
                seen.all &= pieces[piece].all;
            }
            for (int cellRow = firstRow; cellRow <= lastRow; ++cellRow) {
                Cell& cell = cells[static_cast<std::size_t>(cellRow) * columns + column];
                cell.any |= seen.any;
                cell.all &= seen.all;
            }
        }
    }
}

void CoverageSurvey::add(const CoverageSurvey& other)
{
    for (auto [mine, theirs] :
         {std::pair{&cells_, &other.cells_}, std::pair{&fineCells_, &other.fineCells_}}) {
        for (std::size_t index = 0; index < mine->size(); ++index) {
            (*mine)[index].any |= (*theirs)[index].any;
            (*mine)[index].all &= (*theirs)[index].all;
        }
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
    // Of the blended cells, the smaller squares that are not clear.
    const auto isDrawn = [&](int row, int column) {
        const int cell = (row * kFineCell / kCell) * columns_ + column * kFineCell / kCell;
        return kinds[cell] == Kind::Mixed && fineCells_[row * fineColumns_ + column].any != 0;
    };
    std::vector<Rect>& finely = coverage.blendedFinely;
    std::vector<std::size_t> above; // those that reach down to this row
    for (int row = 0; row * kFineCell < height_; ++row) {
        std::vector<std::size_t> reaching;
        for (int first = 0, end = 0; first < fineColumns_; first = end) {
            end = first + 1;
            if (!isDrawn(row, first))
                continue;
            while (end < fineColumns_ && isDrawn(row, end))
                ++end;
            const Vec2 from{first * kFineCell, row * kFineCell};
            const Vec2 to{std::min(end * kFineCell, width_), std::min((row + 1) * kFineCell, height_)};
            const auto same = std::ranges::find_if(above, [&](std::size_t index) {
                return finely[index].x == from.x && finely[index].right() == to.x;
            });
            if (same == above.end()) {
                reaching.push_back(finely.size());
                finely.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
            } else {
                reaching.push_back(*same);
                finely[*same].height = to.y - finely[*same].y;
            }
        }
        above = std::move(reaching);
    }
    return coverage;
}

} // namespace engine
