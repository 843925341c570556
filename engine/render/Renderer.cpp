#include "engine/render/Renderer.h"

#include "engine/base/Extensions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureUploader.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <GLES3/gl3.h>
// After the core, whose types the extensions use.
#include <GLES2/gl2ext.h>

#include <cstring>
#include <initializer_list>
#include <numeric>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kColour };

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 colour;
varying vec2 at;
varying lowp vec4 tint;
void main() { gl_Position = vec4(position, 0.0, 1.0); at = texel; tint = colour; })";

// Quads that are not tinted are drawn without the product, which a software renderer draws faster.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 at;
#ifdef TINTED
varying lowp vec4 tint;
void main() { gl_FragColor = texture2D(picture, at) * tint; }
#else
void main() { gl_FragColor = texture2D(picture, at); }
#endif
)";

// Damage is counted in squares of this many pixels a side.
constexpr int kTile = 16;
// Each area redrawn is a pass over the frame's quads; past this many, joining them costs less.
constexpr std::size_t kMostAreas = 12;
// Of those, where the base picture is of no use; such areas are few and small.
constexpr std::size_t kMostAreasWithoutBase = 4;
// The changed quads on top of a frame are drawn over the kept picture as it is shown, while they cover no
// more than this many screens: beyond that, what they hide of each other is worth leaving out.
constexpr float kMostScreensOnTop = 1.25F;
// A frame is drawn straight into the host's framebuffer when its quads that changed since the last frame
// cover this much of the screen, counted with what they overlap, and the kept picture would be redrawn over
// this much of it.
constexpr float kMostlyChanged = 0.5F;
constexpr float kNearlyAll = 0.9F;
// A halved level that no frame has drawn for this many frames is let go of, to be made again when needed.
constexpr std::uint64_t kFramesLevelsAreKept = 120;
// Quads that have stayed the same for this many frames are drawn once into a picture of their own, which is
// then copied wherever the kept picture is redrawn, in place of drawing them again.
constexpr int kSettlingFrames = 30;
constexpr std::size_t kUnpaired = std::numeric_limits<std::size_t>::max();
// What drawing a pixel costs, against blending a texel over it: without blending, copying from a picture, and
// clearing.
constexpr float kOpaqueCost = 0.6F;
constexpr float kCopyCost = 0.25F;
constexpr float kClearCost = 0.1F;
// And each area redrawn is a pass over the frame's quads, which costs about as much as this many texels.
constexpr float kAreaCost = 2000;
// A quad of which opaque quads above hide a side is drawn alone, without that side, when it is this many
// pixels.
constexpr long kLeastCut = 16384;
// A picture is drawn large from this many pixels to each of its own on.
constexpr float kLargeScale = 4;

// Gives the bound framebuffer a depth buffer of this size. None is used, but a software renderer takes other
// ways to the same picture without one, which round differently and are not taken alike when only part of a
// picture is drawn again. The host's surface has one too, for what is drawn over the kept picture there.
GLuint attachDepth(int width, int height)
{
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return depth;
}

// While it lives, drawing goes into a texture.
class Redirection {
public:
    Redirection(GLuint texture, int width, int height, GLenum format = GL_RGBA)
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
        TextureUploader::allocate(texture, width, height);
        if (format != GL_RGBA) {
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                         GL_UNSIGNED_BYTE, nullptr);
        }
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (format != GL_RGBA)
            depth_ = attachDepth(width, height);
        glViewport(0, 0, width, height);
    }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, previous_);
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depth_);
    }

private:
    GLint previous_ = 0;
    std::array<GLint, 4> viewport_{};
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
};

// The source in parts, put together in order.
void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(bool tinted)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {tinted ? "#define TINTED\n" : "", kFragmentShader});
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        logLine("The drawing program could not be built; nothing will be seen.");
    return program;
}

bool hasExtension(std::string_view name)
{
    return listsExtension(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}

} // namespace

// Where the kept picture must be redrawn: squares of the surface, handed out as a few rectangles.
class Renderer::Damage {
public:
    Damage(int width, int height)
        : width_(width), height_(height), columns_((width + kTile - 1) / kTile),
          rows_((height + kTile - 1) / kTile), tiles_(static_cast<std::size_t>(columns_) * rows_)
    {
    }

    // Leaves out the squares where opaque quads above the one at `index` hide it, as `hiddenUnder` tells.
    void add(const Box& box, std::size_t index, std::span<const std::size_t> hiddenUnder)
    {
        const auto [left, bottom, right, top] = tilesOf(box);
        if (hiddenUnder.empty()) {
            for (int row = bottom; row < top; ++row)
                std::fill(tiles_.begin() + row * columns_ + left,
                          tiles_.begin() + row * columns_ + std::max(left, right), true);
            return;
        }
        for (int row = bottom; row < top; ++row) {
            for (int column = left; column < right; ++column) {
                const std::size_t tile = static_cast<std::size_t>(row) * columns_ + column;
                tiles_[tile] = tiles_[tile] || index >= hiddenUnder[tile];
            }
        }
    }
    void addAll() { std::fill(tiles_.begin(), tiles_.end(), true); }
    // For each square, how many of the first `count` quads are hidden there; nothing if none is anywhere.
    std::vector<std::size_t> hiddenUnder(std::span<const Hiding> hidings, std::size_t count) const
    {
        std::vector<std::size_t> under;
        for (const Hiding& hiding : hidings) {
            if (hiding.end > count)
                continue;
            under.resize(tiles_.size());
            for (int row = hiding.squares.bottom; row < hiding.squares.top; ++row) {
                for (int column = hiding.squares.left; column < hiding.squares.right; ++column) {
                    std::size_t& hidden = under[static_cast<std::size_t>(row) * columns_ + column];
                    hidden = std::max(hidden, hiding.below);
                }
            }
        }
        return under;
    }
    // The squares of a `width` by `height` surface that rectangles meeting without a gap paint all over, the
    // rectangles given in pixels as left, bottom, right and top. Each pixel's centre is to be a pixel inside
    // their edges, for rounding, but for the surface's own.
    static std::vector<Box> squaresPaintedBy(std::span<const std::array<float, 4>> rectangles, int width,
                                             int height)
    {
        struct Run {
            float from;
            float to;
        };
        // Where the rectangles paint all of the band from `low` to `high`.
        const auto runsOver = [&](float low, float high) {
            std::vector<Run> runs;
            for (const auto& [left, bottom, right, top] : rectangles) {
                if (bottom <= low && high <= top)
                    runs.push_back({left, right});
            }
            std::ranges::sort(runs, {}, &Run::from);
            std::vector<Run> joined;
            for (const Run& run : runs) {
                if (!joined.empty() && run.from <= joined.back().to)
                    joined.back().to = std::max(joined.back().to, run.to);
                else
                    joined.push_back(run);
            }
            return joined;
        };
        const auto needed = [](int from, int to, int end) {
            return std::pair{std::max(static_cast<float>(from) - 0.5F, 0.0F),
                             std::min(static_cast<float>(to) + 0.5F, static_cast<float>(end))};
        };
        std::vector<Box> squares;
        for (int row = 0; row * kTile < height; ++row) {
            const auto [low, high] = needed(row * kTile, std::min((row + 1) * kTile, height), height);
            std::vector<float> edges{low, high};
            for (const auto& rectangle : rectangles) {
                for (const float edge : {rectangle[1], rectangle[3]}) {
                    if (low < edge && edge < high)
                        edges.push_back(edge);
                }
            }
            std::ranges::sort(edges);
            // What each band between edges has painted, taken together.
            std::vector<Run> painted = runsOver(edges[0], edges[1]);
            for (std::size_t band = 1; band + 1 < edges.size() && !painted.empty(); ++band) {
                std::vector<Run> both;
                for (const Run& other : runsOver(edges[band], edges[band + 1])) {
                    for (const Run& run : painted) {
                        if (std::max(run.from, other.from) < std::min(run.to, other.to))
                            both.push_back({std::max(run.from, other.from), std::min(run.to, other.to)});
                    }
                }
                painted = std::move(both);
            }
            for (const Run& run : painted) {
                int first = 0;
                int end = 0;
                for (int column = 0; column * kTile < width; ++column) {
                    const auto [from, to] =
                        needed(column * kTile, std::min((column + 1) * kTile, width), width);
                    if (run.from <= from && to <= run.to) {
                        first = end == 0 ? column : first;
                        end = column + 1;
                    }
                }
                if (end == 0)
                    continue;
                const auto below = std::ranges::find_if(squares, [&](const Box& box) {
                    return box.left == first && box.right == end && box.top == row;
                });
                if (below == squares.end())
                    squares.push_back({first, row, end, row + 1});
                else
                    below->top = row + 1;
            }
        }
        return squares;
    }
    // Moves the squares that touch any of `boxes` into a damage of their own.
    Damage takeWhere(std::span<const Box> boxes)
    {
        Damage taken(width_, height_);
        for (const Box& box : boxes) {
            const auto [left, bottom, right, top] = tilesOf(box);
            for (int row = bottom; row < top; ++row) {
                for (int column = left; column < right; ++column) {
                    const std::size_t tile = static_cast<std::size_t>(row) * columns_ + column;
                    taken.tiles_[tile] = taken.tiles_[tile] || tiles_[tile];
                    tiles_[tile] = false;
                }
            }
        }
        return taken;
    }

    // No more than `most` rectangles that hold all of it, unless they would have to reach over `kept`.
    std::vector<Box> areas(std::size_t most, std::span<const Box> kept = {}) const
    {
        std::vector<Box> areas;
        std::vector<std::size_t> open; // those that reach the row below this one
        for (int row = 0; row < rows_; ++row) {
            std::vector<std::size_t> reaching;
            for (int first = 0, end = 0; first < columns_; first = end) {
                end = first + 1;
                if (!tiles_[row * columns_ + first])
                    continue;
                while (end < columns_ && tiles_[row * columns_ + end])
                    ++end;
                const Box run{first, row, end, row + 1};
                const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                    return areas[index].left == run.left && areas[index].right == run.right;
                });
                reaching.push_back(above == open.end() ? areas.size() : *above);
                if (above == open.end())
                    areas.push_back(run);
                else
                    areas[*above].top = run.top;
            }
            open = std::move(reaching);
        }
        std::vector<Box> keptTiles;
        for (const Box& box : kept)
            keptTiles.push_back(tilesOf(box));
        while (areas.size() > most && joinCheapestPair(areas, keptTiles)) {
        }
        for (Box& area : areas)
            area = {area.left * kTile, area.bottom * kTile, std::min(area.right * kTile, width_),
                    std::min(area.top * kTile, height_)};
        return areas;
    }

private:
    Box tilesOf(const Box& box) const
    {
        return {std::max(box.left, 0) / kTile, std::max(box.bottom, 0) / kTile,
                std::min((std::max(box.right, 0) + kTile - 1) / kTile, columns_),
                std::min((std::max(box.top, 0) + kTile - 1) / kTile, rows_)};
    }
    static bool joinCheapestPair(std::vector<Box>& areas, std::span<const Box> kept)
    {
        std::pair<std::size_t, std::size_t> cheapest{0, 0};
        long leastAdded = std::numeric_limits<long>::max();
        for (std::size_t one = 0; one < areas.size(); ++one) {
            for (std::size_t other = one + 1; other < areas.size(); ++other) {
                const Box both = areas[one].unitedWith(areas[other]);
                const long added = both.area() - areas[one].area() - areas[other].area();
                if (added < leastAdded &&
                    std::ranges::none_of(kept, [&](const Box& tiles) { return tiles.intersects(both); })) {
                    leastAdded = added;
                    cheapest = {one, other};
                }
            }
        }
        if (cheapest.second == 0)
            return false;
        areas[cheapest.first] = areas[cheapest.first].unitedWith(areas[cheapest.second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
        return true;
    }

    int width_;
    int height_;
    int columns_;
    int rows_;
    std::vector<bool> tiles_;
};

bool Renderer::Quad::drawsAs(const Quad& other) const
{
    return pixels == other.pixels && batch.blended == other.batch.blended &&
           batch.level == other.batch.level && corners == other.corners;
}

std::size_t Renderer::Quad::hash() const
{
    std::uint64_t hash = 14695981039346656037ULL ^ pixels ^ (static_cast<std::uint64_t>(batch.level) << 56U) ^
                         (batch.blended ? 1ULL << 63U : 0);
    std::array<unsigned char, sizeof corners> bytes{};
    std::memcpy(bytes.data(), corners.data(), sizeof corners);
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 1099511628211ULL;
    return static_cast<std::size_t>(hash);
}

std::vector<std::size_t> Renderer::pair(std::span<const Quad> before, std::span<const Quad> now)
{
    struct Places {
        std::vector<std::size_t> indices; // in `before`, in order
        std::size_t next = 0;             // the first that may still be paired
    };
    std::unordered_map<std::size_t, Places> places;
    places.reserve(before.size());
    for (std::size_t index = 0; index < before.size(); ++index)
        places[before[index].key].indices.push_back(index);

    std::vector<std::size_t> partners(now.size(), kUnpaired);
    std::size_t after = 0; // pairs keep their order, so each is found after the last
    for (std::size_t index = 0; index < now.size(); ++index) {
        const auto found = places.find(now[index].key);
        if (found == places.end())
            continue;
        Places& candidates = found->second;
        while (candidates.next < candidates.indices.size() && candidates.indices[candidates.next] < after)
            ++candidates.next;
        for (std::size_t next = candidates.next; next < candidates.indices.size(); ++next) {
            const std::size_t earlier = candidates.indices[next];
            if (before[earlier].drawsAs(now[index])) {
                partners[index] = earlier;
                after = earlier + 1;
                candidates.next = next + 1;
                break;
            }
        }
    }
    return partners;
}

void Renderer::addChanges(Damage& damage, std::span<const Quad> now,
                          std::span<const std::size_t> hiddenNow) const
{
    if (!kept_.isWhole) {
        damage.addAll();
        return;
    }
    const std::span<const Quad> before = kept_.quads;
    const std::vector<std::size_t> partners = pair(before, now);
    std::vector<bool> pairedBefore(before.size());
    for (const std::size_t partner : partners) {
        if (partner != kUnpaired)
            pairedBefore[partner] = true;
    }
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (!pairedBefore[index])
            damage.add(before[index].box, index, kept_.hiddenUnder);
    }
    for (std::size_t index = 0; index < now.size(); ++index) {
        if (partners[index] == kUnpaired)
            damage.add(now[index].box, index, hiddenNow);
    }
}

Renderer::Renderer(TextureCache& cache)
    : uploader_(std::make_unique<TextureUploader>(cache)),
      white_(std::make_shared<Texture>("white", Image{1, 1, {Colour{}}}))
{
    cache.adopt(white_);
}

Renderer::~Renderer() = default;

void Renderer::contextLost()
{
    program_ = 0;
    plainProgram_ = 0;
    kept_ = {};
    shown_.clear();
    shownAges_.clear();
    uploader_->contextLost();
}

void Renderer::createProgram()
{
    program_ = linkProgram(true);
    plainProgram_ = linkProgram(false);

    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    canBlit_ = version && std::string_view(version).starts_with("OpenGL ES 3");
    // Kept upside down, the picture is laid out in memory as a window is, and a software renderer copies it
    // to the window in one piece.
    setClipOrigin_ =
        hasExtension("GL_EXT_clip_control")
            ? reinterpret_cast<void (*)(unsigned, unsigned)>(eglGetProcAddress("glClipControlEXT"))
            : nullptr;
}

void Renderer::record(int width, int height, Size design, const std::function<void()>& paint)
{
    if (program_ == 0)
        createProgram();
    uploader_->synchronise();
    screen_ = {0, 0, design.width, design.height};
    pixelsPerUnit_ = {static_cast<float>(width) / design.width, static_cast<float>(height) / design.height};
    surface_ = {0, 0, width, height};
    frame_.clear();
    hidings_.clear();

    glUseProgram(program_);
    programInUse_ = program_;
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    for (const GLuint attribute : {kPosition, kTexel, kColour})
        glEnableVertexAttribArray(attribute);
    paintAll(paint);
    uploader_->dropRecycled();
    makeLevels(frame_);
}

// The kept picture is copied to the host whole, so the whole of it is shown.
std::vector<PixelBox> Renderer::drawFrame(const Surface& surface, Size design,
                                          const std::function<void()>& paint)
{
    drawChanges(surface.width, surface.height, design, paint);
    return {{0, 0, surface.width, surface.height}};
}

void Renderer::drawChanges(int width, int height, Size design, const std::function<void()>& paint)
{
    record(width, height, design, paint);
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glViewport(0, 0, width, height);
    if (!prepareKeptPicture(width, height)) {
        glClear(GL_COLOR_BUFFER_BIT);
        drawInOrder(frame_);
        shown_.clear();
        shownAges_.clear();
        return;
    }

    // How many frames each quad has been drawn as it is now.
    const std::vector<std::size_t> partners = pair(shown_, frame_);
    std::vector<int> ages(frame_.size());
    for (std::size_t index = 0; index < frame_.size(); ++index) {
        if (partners[index] != kUnpaired)
            ages[index] = std::min(shownAges_[partners[index]] + 1, kSettlingFrames);
    }
    // What changed on top is drawn over the kept picture as it is shown, so that nothing under it is redrawn.
    std::size_t below = frame_.size();
    long onTop = 0;
    while (below > 0 && ages[below - 1] == 0)
        onTop += frame_[--below].box.area();
    if (static_cast<float>(onTop) > kMostScreensOnTop * static_cast<float>(surface_.area()))
        below = frame_.size();

    const std::span<const Quad> kept = std::span<const Quad>(frame_).first(below);
    const std::span<const Quad> onTopOfIt = std::span<const Quad>(frame_).subspan(below);
    Damage damage(width, height);
    std::vector<std::size_t> hiddenUnder = damage.hiddenUnder(hidings_, kept.size());
    addChanges(damage, kept, hiddenUnder);
    const std::vector<bool> inBase = settleBase(kept, std::span<const int>(ages).first(below));
    Plan plan = planRedraw(kept, inBase, damage, std::move(hiddenUnder));
    // The frame drawn whole in one pass: on a copy of the base picture, unless that shows too little to be
    // worth copying or costs more.
    Area whole = areaOf(surface_, false, kept, plan);
    float wholeCost = costOf({&whole, 1});
    if (!kept_.baseQuads.empty() && plan.withoutBase.empty()) {
        Area onBase = areaOf(surface_, true, kept, plan);
        if (const float cost = costOf({&onBase, 1}); cost < wholeCost) {
            wholeCost = cost;
            whole = std::move(onBase);
        }
    }
    // When much has changed, the kept picture is redrawn so rather than in many passes.
    const bool redrawnWhole = wholeCost < costOf(plan.areas);
    // When nearly all of the kept picture would be redrawn because most of the frame has changed since the
    // last one, the next frame will most likely be the same: then the frame is drawn whole straight into the
    // host's framebuffer, which saves copying it there, and the kept picture is left showing an older frame.
    long changed = 0;
    for (std::size_t index = 0; index < below; ++index) {
        if (ages[index] == 0)
            changed += kept[index].box.clippedTo(surface_).area();
    }
    const long redrawn =
        redrawnWhole ? surface_.area()
                     : std::accumulate(plan.areas.begin(), plan.areas.end(), 0L,
                                       [](long sum, const Area& area) { return sum + area.box.area(); });
    const auto screens = [this](long area) {
        return static_cast<float>(area) / static_cast<float>(surface_.area());
    };
    if (screens(changed) >= kMostlyChanged && screens(redrawn) >= kNearlyAll) {
        drawStraight(whole, target);
    } else {
        if (redrawnWhole) {
            plan.areas.clear();
            plan.areas.push_back(std::move(whole));
        }
        redrawKeptPicture(plan.areas);
        kept_.quads.assign(kept.begin(), kept.end());
        kept_.hiddenUnder = std::move(plan.hiddenUnder);
        kept_.isWhole = true;
        show(kept_.below, target);
    }
    drawInOrder(onTopOfIt);
    std::swap(shown_, frame_);
    shownAges_ = std::move(ages);
}

void Renderer::drawStraight(const Area& whole, int framebuffer)
{
    if (whole.fromBase)
        show(kept_.base, framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glEnable(GL_SCISSOR_TEST);
    setScissor(whole.box);
    if (!whole.fromBase)
        glClear(GL_COLOR_BUFFER_BIT);
    drawVisible(whole.quads, whole.box, whole.seen, whole.parts);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::drawWholeFrame(int width, int height, Size design, const std::function<void()>& paint)
{
    record(width, height, design, paint);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    drawInOrder(frame_);
    frame_.clear();
}

Image Renderer::drawImage(int width, int height, Size design, const std::function<void()>& paint)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    Image image;
    // In the kept picture's format: a software renderer takes other ways to the same picture in another, and
    // they round differently.
    if (const Redirection intoPicture(texture, width, height, keptFormat());
        glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        record(width, height, design, paint);
        glClear(GL_COLOR_BUFFER_BIT);
        // As the kept picture is drawn, so that a frame drawn whole is the one shown.
        setPictureOrigin(true);
        drawInOrder(frame_);
        setPictureOrigin(false);
        frame_.clear();
        image = readPixels(width, height, setClipOrigin_ == nullptr);
    } else {
        logLine("A picture of %d by %d cannot be drawn.", width, height);
    }
    glDeleteTextures(1, &texture);
    return image;
}

Image Renderer::readPixels(int width, int height, bool bottomUp)
{
    Image image{width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; bottomUp && y < height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    for (Colour& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

// A picture held back that is to be drawn after all is sent, and the frame asked for again.
void Renderer::paintAll(const std::function<void()>& paint)
{
    paint();
    if (std::exchange(sendHeldBack_, false)) {
        uploader_->sendDrawn();
        frame_.clear();
        hidings_.clear();
        paint();
    }
}

// Only for what falls on the screen, so that a picture held back is sent only once it is seen.
bool Renderer::isReady(Texture& texture)
{
    if (std::exchange(texture.sending_, Texture::Sending::Now) != Texture::Sending::Now)
        sendHeldBack_ = true;
    return uploader_->isReady(texture);
}

void Renderer::drawPicture(Texture& texture, const Transform& transform, Colour tint)
{
    const auto targetOf = [&](const Rect& source) {
        return Rect{source.x, texture.size().height - source.top(), source.width, source.height};
    };
    const Rect whole{0, 0, texture.size().width, texture.size().height};
    if (tint.a == 0 || !transform(whole).intersects(screen_) || !isReady(texture))
        return;
    const Coverage& coverage = texture.coverage_;
    if (!transform(targetOf(coverage.bounds)).intersects(screen_))
        return;
    const int level = levelFor(transform, {1, 1});
    if (transform.b != 0 || transform.c != 0) {
        // Pieces with slanting edges would not always meet exactly.
        addQuad({&texture, true, level}, coverage.bounds, targetOf(coverage.bounds), transform, tint);
        return;
    }
    const std::size_t first = frame_.size();
    for (const Rect& source : coverage.opaque)
        addQuad({&texture, tint.a < 255, level}, source, targetOf(source), transform, tint);
    if (tint.a == 255) {
        std::vector<Rect> targets;
        std::ranges::transform(coverage.opaque, std::back_inserter(targets), targetOf);
        addHiding(first, targets, transform);
    }
    // Drawn large, its blended cells would be mostly clear, so their clear parts are left out.
    const bool large = std::abs(transform.determinant()) * pixelsPerUnit_.x * pixelsPerUnit_.y > kLargeScale;
    for (const Rect& source : large ? coverage.blendedFinely : coverage.blended)
        addQuad({&texture, true, level}, source, targetOf(source), transform, tint);
}

void Renderer::drawRegion(Texture& texture, const Rect& source, const Rect& target,
                          const Transform& transform, Colour tint)
{
    if (tint.a == 0 || !transform(target).intersects(screen_) || !isReady(texture))
        return;
    const int level = levelFor(transform, {target.width / source.width, target.height / source.height});
    addQuad({&texture, true, level}, source, target, transform, tint);
}

void Renderer::fill(Colour colour)
{
    drawRegion(*white_, {0, 0, 1, 1}, screen_, {}, colour);
}

// Down to about half its size a picture has every texel looked at; any smaller, and it would shimmer.
int Renderer::levelFor(const Transform& transform, Vec2 unitsPerTexel) const
{
    float pixelsPerTexel = std::abs(transform.determinant() * unitsPerTexel.x * unitsPerTexel.y) *
                           pixelsPerUnit_.x * pixelsPerUnit_.y;
    int level = 0;
    for (; pixelsPerTexel < 0.2F && level + 1 < Texture::kLevels; pixelsPerTexel *= 4)
        ++level;
    return level;
}

// Mipmaps would do, but not every context has them for any size, and a software renderer is slow to make
// them.
void Renderer::addLevel(Texture& texture)
{
    const int level = texture.levelsReady_++;
    const auto halved = [level](float side) { return static_cast<int>(std::ceil(std::ldexp(side, -level))); };
    const Redirection intoLevel(texture.glNames_[level], halved(texture.size().width),
                                halved(texture.size().height));
    constexpr Vertex kCovering[] = {{{-1, -1}, {0, 0}, {}}, {{3, -1}, {2, 0}, {}}, {{-1, 3}, {0, 2}, {}}};
    glDisable(GL_BLEND);
    drawTriangles(texture.glNames_[level - 1], kCovering);
}

void Renderer::makeLevels(std::span<const Quad> quads)
{
    ++framesRecorded_;
    for (const Quad& quad : quads) {
        Texture& texture = *quad.batch.texture;
        while (texture.levelsReady_ <= quad.batch.level)
            addLevel(texture);
        texture.levelDrawn_[quad.batch.level] = framesRecorded_;
    }
    if (framesRecorded_ % kFramesLevelsAreKept == 0)
        uploader_->dropLevelsDrawnBefore(framesRecorded_ - kFramesLevelsAreKept);
}

void Renderer::addQuad(const Batch& batch, const Rect& source, const Rect& target, const Transform& transform,
                       Colour tint)
{
    if (!transform(target).intersects(screen_))
        return;
    const Size size = batch.texture->size();
    const Colour colour = tint.premultiplied();
    Quad quad;
    quad.batch = batch;
    quad.batch.tinted = colour != Colour{};
    quad.pixels = batch.texture->serial_;
    Vec2 lowest{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 highest{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 point = transform(Vec2{x, y});
        lowest = {std::min(lowest.x, point.x), std::min(lowest.y, point.y)};
        highest = {std::max(highest.x, point.x), std::max(highest.y, point.y)};
        return Vertex{{point.x * 2 / screen_.width - 1, point.y * 2 / screen_.height - 1},
                      {u / size.width, v / size.height},
                      colour};
    };
    quad.corners = {corner(target.x, target.y, source.x, source.top()),
                    corner(target.right(), target.y, source.right(), source.top()),
                    corner(target.x, target.top(), source.x, source.y),
                    corner(target.right(), target.top(), source.right(), source.y)};
    quad.key = quad.hash();
    // A pixel of margin all round, for rounding.
    const auto pixel = [](float at, float perUnit, auto round) {
        return static_cast<int>(std::clamp(round(at * perUnit), -1e6F, 1e6F));
    };
    const auto down = [](float value) { return std::floor(value); };
    const auto up = [](float value) { return std::ceil(value); };
    quad.box = {std::max(pixel(lowest.x, pixelsPerUnit_.x, down) - 1, surface_.left),
                std::max(pixel(lowest.y, pixelsPerUnit_.y, down) - 1, surface_.bottom),
                std::min(pixel(highest.x, pixelsPerUnit_.x, up) + 1, surface_.right),
                std::min(pixel(highest.y, pixelsPerUnit_.y, up) + 1, surface_.top)};
    // A pixel is painted when its centre is inside, and a pixel's breadth leaves room for rounding.
    if (!batch.blended) {
        quad.inside = {pixel(lowest.x, pixelsPerUnit_.x, up) + 1, pixel(lowest.y, pixelsPerUnit_.y, up) + 1,
                       pixel(highest.x, pixelsPerUnit_.x, down) - 1,
                       pixel(highest.y, pixelsPerUnit_.y, down) - 1};
    }
    if (!quad.box.empty())
        frame_.push_back(quad);
}

void Renderer::addHiding(std::size_t first, std::span<const Rect> targets, const Transform& transform)
{
    if (frame_.size() == first)
        return;
    // Corner by corner, as the quads are placed, so that pieces that meet meet here too.
    std::vector<std::array<float, 4>> rectangles;
    for (const Rect& target : targets) {
        const Vec2 one = transform(Vec2{target.x, target.y});
        const Vec2 other = transform(Vec2{target.right(), target.top()});
        rectangles.push_back(
            {std::min(one.x, other.x) * pixelsPerUnit_.x, std::min(one.y, other.y) * pixelsPerUnit_.y,
             std::max(one.x, other.x) * pixelsPerUnit_.x, std::max(one.y, other.y) * pixelsPerUnit_.y});
    }
    for (const Box& squares : Damage::squaresPaintedBy(rectangles, surface_.right, surface_.top))
        hidings_.push_back({first, frame_.size(), squares});
}

bool Renderer::prepareKeptPicture(int width, int height)
{
    if (kept_.below.framebuffer != 0 && kept_.width == width && kept_.height == height)
        return true;
    dropKeptPicture();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    if (std::max(width, height) > std::min(largest, largestTexture))
        return false;
    kept_.width = width;
    kept_.height = height;
    if (makePicture(kept_.below))
        return true;
    logLine("No picture can be kept between frames; each is drawn whole.");
    dropKeptPicture();
    return false;
}

bool Renderer::makePicture(Picture& picture) const
{
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &picture.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    picture.depth = attachDepth(kept_.width, kept_.height);
    bool complete = false;
    for (const GLenum format : {keptFormat(), static_cast<GLenum>(GL_RGBA)}) {
        glBindTexture(GL_TEXTURE_2D, picture.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), kept_.width, kept_.height, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (complete)
            break;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return complete;
}

// Laid out as windows usually are, a picture is copied to one without being taken apart.
unsigned Renderer::keptFormat()
{
    return hasExtension("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
}

void Renderer::dropKeptPicture()
{
    for (Picture* picture : {&kept_.below, &kept_.base}) {
        glDeleteFramebuffers(1, &picture->framebuffer);
        glDeleteRenderbuffers(1, &picture->depth);
        glDeleteTextures(1, &picture->texture);
    }
    kept_ = {};
}

void Renderer::setPictureOrigin(bool upperLeft)
{
    upsideDown_ = upperLeft && setClipOrigin_ != nullptr;
    if (setClipOrigin_)
        setClipOrigin_(upperLeft ? GL_UPPER_LEFT_EXT : GL_LOWER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
}

// Where the kept picture is redrawn, and whether from the base picture: not where a quad it shows lies over
// one it does not, which it has left out from under it.
Renderer::Plan Renderer::planRedraw(std::span<const Quad> quads, const std::vector<bool>& inBase,
                                    Damage& damage, std::vector<std::size_t> hiddenUnder) const
{
    Plan plan;
    plan.hiddenUnder = std::move(hiddenUnder);
    std::vector<Box>& useless = plan.withoutBase;
    for (std::size_t index = 0; index < quads.size(); ++index) {
        if (!inBase[index]) {
            plan.notInBase.push_back(quads[index]);
            continue;
        }
        for (const Quad& under : plan.notInBase) {
            if (under.box.intersects(quads[index].box))
                useless.push_back(under.box.clippedTo(quads[index].box));
        }
    }
    std::vector<std::pair<Box, bool>> areas; // and whether from the base picture
    if (kept_.baseQuads.empty()) {
        for (const Box& box : damage.areas(kMostAreas))
            areas.emplace_back(box, false);
    } else {
        const Damage withoutBase = damage.takeWhere(useless);
        for (const Box& box : damage.areas(kMostAreas, useless))
            areas.emplace_back(box, true);
        for (const Box& box : withoutBase.areas(kMostAreasWithoutBase))
            areas.emplace_back(box, false);
    }
    // All are copied before any is drawn, so none may reach into another.
    const auto meeting = [&] {
        for (auto one = areas.begin(); one != areas.end(); ++one) {
            for (auto other = one + 1; other != areas.end(); ++other) {
                if (one->first.intersects(other->first))
                    return std::pair{one, other};
            }
        }
        return std::pair{areas.end(), areas.end()};
    };
    for (auto [one, other] = meeting(); one != areas.end(); std::tie(one, other) = meeting()) {
        const Box both = one->first.unitedWith(other->first);
        *one = {both, one->second && other->second && std::ranges::none_of(useless, [&](const Box& where) {
                          return where.intersects(both);
                      })};
        areas.erase(other);
    }
    for (const auto& [box, fromBase] : areas)
        plan.areas.push_back(areaOf(box, fromBase, quads, plan));
    return plan;
}

// The quads drawn there are those the base picture does not show, if it is copied, or else all of them.
Renderer::Area Renderer::areaOf(const Box& box, bool fromBase, std::span<const Quad> quads,
                                const Plan& plan) const
{
    if (fromBase)
        return {box, fromBase, plan.notInBase, seenIn(plan.notInBase, box), {}};
    Area area{box, fromBase, quads, {}, {}};
    area.seen = seenIn(quads, box, plan.hiddenUnder, &area.parts);
    return area;
}

float Renderer::costOf(std::span<const Area> areas) const
{
    float cost = 0;
    for (const Area& area : areas) {
        cost += kAreaCost + (area.fromBase ? (canBlit_ ? kCopyCost : kOpaqueCost) : kClearCost) *
                                static_cast<float>(area.box.area());
        for (std::size_t index = 0; index < area.quads.size(); ++index) {
            long seen = area.seen[index].area();
            if (!area.parts.empty() && !area.parts[index].empty()) {
                seen = std::accumulate(area.parts[index].begin(), area.parts[index].end(), 0L,
                                       [](long sum, const Box& part) { return sum + part.area(); });
            }
            cost += (area.quads[index].batch.blended ? 1 : kOpaqueCost) * static_cast<float>(seen);
        }
    }
    return cost;
}

void Renderer::redrawKeptPicture(std::span<const Area> areas)
{
    if (areas.empty())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, kept_.below.framebuffer);
    // A copy waits for all that is drawn before it, so the copies come first.
    if (canBlit_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.base.framebuffer);
        for (const Area& area : areas) {
            const int bottom = bottomRowOf(area.box);
            const int top = bottom + area.box.top - area.box.bottom;
            if (area.fromBase) {
                glBlitFramebuffer(area.box.left, bottom, area.box.right, top, area.box.left, bottom,
                                  area.box.right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, kept_.below.framebuffer);
    }
    setPictureOrigin(true);
    glEnable(GL_SCISSOR_TEST);
    for (const Area& area : areas) {
        setScissor(area.box);
        if (!area.fromBase)
            glClear(GL_COLOR_BUFFER_BIT);
        else if (!canBlit_)
            cover(kept_.base);
        drawVisible(area.quads, area.box, area.seen, area.parts);
    }
    glDisable(GL_SCISSOR_TEST);
    setPictureOrigin(false);
}

// Which of the frame's quads the base picture shows: none once one of them has changed or is gone. It is
// drawn again, once enough more have settled, with those that have stayed the same for a while and have
// nothing under them that has not.
std::vector<bool> Renderer::settleBase(std::span<const Quad> quads, std::span<const int> ages)
{
    std::vector<bool> inBase(quads.size());
    if (!kept_.baseQuads.empty()) {
        const std::vector<std::size_t> partners = pair(kept_.baseQuads, quads);
        for (std::size_t index = 0; index < quads.size(); ++index)
            inBase[index] = partners[index] != kUnpaired;
        if (std::ranges::count(inBase, true) < static_cast<long>(kept_.baseQuads.size())) {
            kept_.baseQuads.clear();
            inBase.assign(quads.size(), false);
        }
    }
    std::vector<bool> settled(quads.size());
    std::vector<Box> unsettled;
    long gained = 0;
    for (std::size_t index = 0; index < quads.size(); ++index) {
        const Box& box = quads[index].box;
        settled[index] =
            ages[index] >= kSettlingFrames &&
            std::ranges::none_of(unsettled, [&](const Box& under) { return under.intersects(box); });
        if (!settled[index])
            unsettled.push_back(box);
        else if (!inBase[index])
            gained += box.area();
    }
    if (gained < surface_.area() / 4 || (kept_.base.framebuffer == 0 && !makePicture(kept_.base)))
        return inBase;
    kept_.baseQuads.clear();
    for (std::size_t index = 0; index < quads.size(); ++index) {
        if (settled[index])
            kept_.baseQuads.push_back(quads[index]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, kept_.base.framebuffer);
    setPictureOrigin(true);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    setScissor(surface_);
    drawVisible(kept_.baseQuads, surface_, seenIn(kept_.baseQuads, surface_));
    glDisable(GL_SCISSOR_TEST);
    setPictureOrigin(false);
    return settled;
}

void Renderer::show(const Picture& picture, int framebuffer)
{
    const bool upsideDown = setClipOrigin_ != nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    if (canBlit_ && samples == 0) {
        const int top = upsideDown ? 0 : kept_.height;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
        glBlitFramebuffer(0, 0, kept_.width, kept_.height, 0, kept_.height - top, kept_.width, top,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        return;
    }
    cover(picture);
}

// Each pixel takes its texel as it is, turned over if the pictures are kept upside down; whatever the
// framebuffer has pending is drawn on.
void Renderer::cover(const Picture& picture)
{
    const bool upsideDown = setClipOrigin_ != nullptr;
    const float bottom = upsideDown ? 1 : 0;
    const float farTop = upsideDown ? -1 : 2;
    const Vertex covering[] = {
        {{-1, -1}, {0, bottom}, {}}, {{3, -1}, {2, bottom}, {}}, {{-1, 3}, {0, farTop}, {}}};
    glDisable(GL_BLEND);
    drawTriangles(picture.texture, covering);
}

void Renderer::drawInOrder(std::span<const Quad> quads)
{
    for (const Quad& quad : quads)
        emit(quad);
    flush();
}

// In order, where `seen` (from seenIn) says each quad may be seen: not at all under an opaque quad, which
// would only draw over it, and without a side that is hidden, with the scissor cutting it off. The scissor is
// on, and left on `area`.
void Renderer::drawVisible(std::span<const Quad> quads, const Box& area, std::span<const Box> seen,
                           std::span<const std::vector<Box>> parts)
{
    for (std::size_t index = 0; index < quads.size(); ++index) {
        if (seen[index].empty())
            continue;
        if (!parts.empty() && !parts[index].empty()) {
            flush();
            for (const Box& part : parts[index]) {
                setScissor(part);
                emit(quads[index]);
                flush();
            }
            setScissor(area);
            continue;
        }
        if (quads[index].box.clippedTo(area).area() - seen[index].area() < kLeastCut) {
            emit(quads[index]);
            continue;
        }
        flush();
        setScissor(seen[index]);
        emit(quads[index]);
        flush();
        setScissor(area);
    }
    flush();
}

// Where in `area` each quad may be seen: none if opaque quads above hide it, and less where they hide a side.
std::vector<Renderer::Box> Renderer::seenIn(std::span<const Quad> quads, const Box& area,
                                            std::span<const std::size_t> hiddenUnder,
                                            std::vector<std::vector<Box>>* parts) const
{
    std::vector<Box> seen(quads.size());
    if (parts)
        parts->assign(quads.size(), {});
    std::vector<Box> covers; // what opaque quads above hide of the area
    for (std::size_t index = quads.size(); index-- > 0;) {
        const Quad& quad = quads[index];
        seen[index] = uncovered(quad.box.clippedTo(area), covers);
        if (!hiddenUnder.empty() && !seen[index].empty()) {
            std::vector<Box> bands = unhidden(seen[index], index, hiddenUnder);
            seen[index] = {};
            for (const Box& band : bands)
                seen[index] = seen[index].empty() ? band : seen[index].unitedWith(band);
            if (parts && bands.size() > 1)
                (*parts)[index] = std::move(bands);
        }
        if (const Box cover = quad.inside.clippedTo(area); !seen[index].empty() && !cover.empty())
            covers.push_back(cover);
    }
    return seen;
}

// What is left of `box` once each side that one of `covers` hides all along is cut off; nothing if one hides
// it all.
Renderer::Box Renderer::uncovered(Box box, std::span<const Box> covers)
{
    if (box.empty())
        return {};
    for (bool cut = true; cut;) {
        cut = false;
        for (const Box& cover : covers) {
            const Box before = box;
            if (cover.left <= box.left && box.right <= cover.right) {
                if (cover.bottom <= box.bottom && box.bottom < cover.top)
                    box.bottom = cover.top;
                if (cover.bottom < box.top && box.top <= cover.top)
                    box.top = cover.bottom;
            }
            if (cover.bottom <= box.bottom && box.top <= cover.top) {
                if (cover.left <= box.left && box.left < cover.right)
                    box.left = cover.right;
                if (cover.left < box.right && box.right <= cover.right)
                    box.right = cover.left;
            }
            if (box.empty())
                return {};
            cut = cut || !(box == before);
        }
    }
    return box;
}

std::vector<Renderer::Box> Renderer::unhidden(const Box& box, std::size_t index,
                                              std::span<const std::size_t> hiddenUnder) const
{
    const int columns = (surface_.right + kTile - 1) / kTile;
    std::vector<Box> bands;
    for (int row = box.bottom / kTile; row * kTile < box.top; ++row) {
        Box open{box.right, row * kTile, box.left, (row + 1) * kTile};
        for (int column = box.left / kTile; column * kTile < box.right; ++column) {
            if (index >= hiddenUnder[static_cast<std::size_t>(row) * columns + column]) {
                open.left = std::min(open.left, column * kTile);
                open.right = std::max(open.right, (column + 1) * kTile);
            }
        }
        open = open.clippedTo(box);
        if (open.empty())
            continue;
        if (!bands.empty() && bands.back().top == open.bottom && bands.back().left == open.left &&
            bands.back().right == open.right)
            bands.back().top = open.top;
        else
            bands.push_back(open);
    }
    return bands;
}

int Renderer::bottomRowOf(const Box& box) const
{
    return setClipOrigin_ ? kept_.height - box.top : box.bottom;
}

void Renderer::setScissor(const Box& box) const
{
    glScissor(box.left, upsideDown_ ? bottomRowOf(box) : box.bottom, box.right - box.left,
              box.top - box.bottom);
}

void Renderer::emit(const Quad& quad)
{
    if (quad.batch != batch_) {
        flush();
        batch_ = quad.batch;
    }
    const auto& [lowLeft, lowRight, topLeft, topRight] = quad.corners;
    vertices_.insert(vertices_.end(), {lowLeft, lowRight, topLeft, topLeft, lowRight, topRight});
}

void Renderer::flush()
{
    if (vertices_.empty())
        return;
    (batch_.blended ? glEnable : glDisable)(GL_BLEND);
    if (const unsigned program = batch_.tinted ? program_ : plainProgram_; program != programInUse_) {
        glUseProgram(program);
        programInUse_ = program;
    }
    drawTriangles(batch_.texture->glNames_[batch_.level], vertices_);
    vertices_.clear();
}

void Renderer::drawTriangles(unsigned glName, std::span<const Vertex> vertices)
{
    glBindTexture(GL_TEXTURE_2D, glName);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].texel);
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace engine
