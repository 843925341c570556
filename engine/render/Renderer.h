#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Surface.h"
#include "engine/render/Texture.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {

class TextureCache;
class TextureUploader;

// Draws pictures with OpenGL ES 2 into the host's current context. A frame is first written down as a list of
// quads. Only where that list differs from the last frame's is the picture the renderer keeps redrawn, and
// there nothing is drawn under an opaque quad; what has stayed the same for a while, with nothing changing
// under it, is copied there from a picture of its own. The kept picture is then copied whole to the host, so
// a host whose back buffer is lost at each swap still gets a whole frame, and what changes on top of the
// frame is drawn over that copy. While nearly everything changes from frame to frame, frames are drawn whole
// straight into the host's framebuffer instead. Transforms lead to design units; whatever is off screen or
// transparent is skipped.
class Renderer : public Canvas {
public:
    explicit Renderer(TextureCache& cache);
    ~Renderer() override;

    // Draws one frame into the bound framebuffer, stretching `design` over it, and tells where it differs
    // from the frame drawn before: what the host must show.
    std::vector<PixelBox> drawFrame(const Surface& surface, Size design, const std::function<void()>& paint);
    // The same, but whole and in order, leaving the kept picture as it is: what every frame must match.
    void drawWholeFrame(int width, int height, Size design, const std::function<void()>& paint);
    // Draws the whole of it into a new picture, in order and as the kept picture is drawn.
    Image drawImage(int width, int height, Size design, const std::function<void()>& paint);
    // What the bound framebuffer holds; its rows run from the bottom unless drawn with the pictures' origin.
    static Image readPixels(int width, int height, bool bottomUp = true);
    // The old context is gone with all that was in it.
    void contextLost();

    // The whole texture, with its lower left corner at the origin and a unit to each pixel.
    void drawPicture(Texture& texture, const Transform& transform, Colour tint) override;
    // `source`, in pixels from the texture's top left, stretched over `target`.
    void drawRegion(Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
                    Colour tint) override;
    // Covers the whole frame.
    void fill(Colour colour) override;

private:
    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Colour colour;

        bool operator==(const Vertex&) const = default;
    };
    struct Batch {
        Texture* texture = nullptr;
        bool blended = true;
        int level = 0;
        bool tinted = true;

        bool operator==(const Batch&) const = default;
    };
    // Pixels of the surface, counted from its lower left corner; right and top are outside.
    struct Box {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;

        bool empty() const { return right <= left || top <= bottom; }
        bool intersects(const Box& other) const
        {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
        bool contains(const Box& other) const
        {
            return left <= other.left && bottom <= other.bottom && other.right <= right && other.top <= top;
        }
        Box clippedTo(const Box& other) const
        {
            return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                    std::min(top, other.top)};
        }
        long area() const { return static_cast<long>(right - left) * (top - bottom); }
        Box unitedWith(const Box& other) const
        {
            return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                    std::max(top, other.top)};
        }
        bool operator==(const Box&) const = default;
    };
    // One textured rectangle of a frame, as it was asked for.
    struct Quad {
        Batch batch;
        std::uint64_t pixels = 0; // the texture's serial: the pointer may be stale in an earlier frame
        std::array<Vertex, 4> corners{};
        Box box;             // every pixel it may touch
        Box inside;          // pixels that it paints over whatever is under them; none for a blended quad
        std::size_t key = 0; // the same for quads that draw the same

        // Whether it draws exactly what `other` draws.
        bool drawsAs(const Quad& other) const;
        std::size_t hash() const;
    };
    // Squares of the surface, counted as Damage counts them, that opaque quads paint all over, so that what
    // the quads before `below` draw there is not seen.
    struct Hiding {
        std::size_t below = 0;
        std::size_t end = 0; // after the last of the quads that paint them
        Box squares;
    };
    // A picture of the surface's size that can be drawn into.
    struct Picture {
        unsigned texture = 0;
        unsigned depth = 0;
        unsigned framebuffer = 0;
    };
    // What frames are drawn into before they are shown.
    struct KeptPicture {
        Picture below; // what the last frame showed, but for what was changing on top
        Picture base;  // the quads that have stayed the same for a while, over nothing that has not
        int width = 0;
        int height = 0;
        std::vector<Quad> quads;              // what `below` shows, if it is whole
        std::vector<std::size_t> hiddenUnder; // where those are hidden, as the frame's plan had it
        std::vector<Quad> baseQuads;          // what `base` shows; none if it is not in use
        bool isWhole = false;
    };
    class Damage;

    // Where the kept picture is redrawn.
    struct Area {
        Box box;
        bool fromBase = false; // copied from the base picture, and only what that does not show drawn on it
        std::span<const Quad> quads;         // what is drawn there, in order: the plan's or the frame's
        std::vector<Box> seen;               // where in it each of those may be seen
        std::vector<std::vector<Box>> parts; // where only parts of that are seen, the parts
    };
    // How the kept picture is redrawn in a frame.
    struct Plan {
        std::vector<Quad> notInBase;  // the frame's quads that the base picture does not show, in order
        std::vector<Box> withoutBase; // where the frame cannot be drawn on the base picture
        // For each square of the surface, how many of the frame's quads are hidden there; none if none is.
        std::vector<std::size_t> hiddenUnder;
        std::vector<Area> areas;
    };

    // Pairs the quads of `now` with those of `before` that draw the same, keeping their order, and tells
    // where in `before` each found its pair. Those left without one, on either side, are damage.
    static std::vector<std::size_t> pair(std::span<const Quad> before, std::span<const Quad> now);
    // Where the kept picture, showing `kept_.quads`, must be redrawn to show `now`: wherever a quad on either
    // side is left without a pair, unless opaque quads above it hide it there.
    void addChanges(Damage& damage, std::span<const Quad> now, std::span<const std::size_t> hiddenNow) const;
    void drawChanges(int width, int height, Size design, const std::function<void()>& paint);
    void createProgram();
    // Writes the frame down as quads, with the levels they are drawn from made.
    void record(int width, int height, Size design, const std::function<void()>& paint);
    void paintAll(const std::function<void()>& paint);
    bool isReady(Texture& texture);
    void addQuad(const Batch& batch, const Rect& source, const Rect& target, const Transform& transform,
                 Colour tint);
    // Notes where the opaque pieces of a picture, the last quads written down from `first` on, paint all
    // over.
    void addHiding(std::size_t first, std::span<const Rect> targets, const Transform& transform);
    int levelFor(const Transform& transform, Vec2 unitsPerTexel) const;
    static void addLevel(Texture& texture);
    void makeLevels(std::span<const Quad> quads);
    bool prepareKeptPicture(int width, int height);
    bool makePicture(Picture& picture) const;
    static unsigned keptFormat();
    void dropKeptPicture();
    Plan planRedraw(std::span<const Quad> quads, const std::vector<bool>& inBase, Damage& damage,
                    std::vector<std::size_t> hiddenUnder) const;
    Area areaOf(const Box& box, bool fromBase, std::span<const Quad> quads, const Plan& plan) const;
    // What redrawing `areas` of the kept picture costs, in texels blended.
    float costOf(std::span<const Area> areas) const;
    void redrawKeptPicture(std::span<const Area> areas);
    // Draws the frame whole into the host's framebuffer, as it would redraw the kept picture there.
    void drawStraight(const Area& whole, int framebuffer);
    // Tells which of the frame's quads the base picture shows.
    std::vector<bool> settleBase(std::span<const Quad> quads, std::span<const int> ages);
    // Copies all of a picture into the host's framebuffer, upside down if the pictures are kept so.
    void show(const Picture& picture, int framebuffer);
    void cover(const Picture& picture);
    void setPictureOrigin(bool upperLeft);
    // Draws in order, as the quads say, without looking at what covers what.
    void drawInOrder(std::span<const Quad> quads);
    void drawVisible(std::span<const Quad> quads, const Box& area, std::span<const Box> seen,
                     std::span<const std::vector<Box>> parts = {});
    // With `hiddenUnder`, as the plan has it for the frame's quads, also not in the squares where they are
    // hidden: what is left of a box there goes into `parts`, if that is more than one box.
    std::vector<Box> seenIn(std::span<const Quad> quads, const Box& area,
                            std::span<const std::size_t> hiddenUnder = {},
                            std::vector<std::vector<Box>>* parts = nullptr) const;
    static Box uncovered(Box box, std::span<const Box> covers);
    // What of `box` lies in the squares where the quad at `index` is not hidden, in bands of rows, each as
    // wide as what is not hidden in its rows.
    std::vector<Box> unhidden(const Box& box, std::size_t index,
                              std::span<const std::size_t> hiddenUnder) const;
    // The lowest row of `box` in the kept pictures, which may be upside down.
    int bottomRowOf(const Box& box) const;
    void setScissor(const Box& box) const;
    void emit(const Quad& quad);
    static void drawTriangles(unsigned glName, std::span<const Vertex> vertices);
    void flush();

    std::unique_ptr<TextureUploader> uploader_;
    TexturePtr white_;
    unsigned program_ = 0;      // draws each texel times the quad's colour
    unsigned plainProgram_ = 0; // draws each texel as it is, for quads that are white
    unsigned programInUse_ = 0;
    bool canBlit_ = false;
    bool sendHeldBack_ = false;
    bool upsideDown_ = false; // whether what is drawn now is kept upside down
    void (*setClipOrigin_)(unsigned origin, unsigned depth) = nullptr;
    Rect screen_;
    Vec2 pixelsPerUnit_;
    Box surface_;
    std::vector<Quad> frame_;
    std::vector<Hiding> hidings_; // of the frame's quads
    std::vector<Quad> shown_;     // all that the last frame drew
    std::vector<int> shownAges_;  // for how many frames each had been drawn so, up to the settling time
    KeptPicture kept_;
    Batch batch_;
    std::vector<Vertex> vertices_;
    std::uint64_t framesRecorded_ = 0; // of any kind, for the levels' ages
};

// The renderer of the running engine.
Renderer& renderer();

} // namespace engine
