#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/TextureUploader.h"

#include <GLES2/gl2.h>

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

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 at;
varying lowp vec4 tint;
void main() { gl_FragColor = texture2D(picture, at) * tint; })";

// While it lives, drawing goes into a texture.
class Redirection {
public:
    Redirection(GLuint texture, int width, int height)
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glGetIntegerv(GL_VIEWPORT, viewport_.data());
        TextureUploader::allocate(texture, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glViewport(0, 0, width, height);
    }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, previous_);
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        glDeleteFramebuffers(1, &framebuffer_);
    }

private:
    GLint previous_ = 0;
    std::array<GLint, 4> viewport_{};
    GLuint framebuffer_ = 0;
};

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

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
    uploader_->contextLost();
}

void Renderer::createProgram()
{
    program_ = glCreateProgram();
    attachShader(program_, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kTexel, "texel");
    glBindAttribLocation(program_, kColour, "colour");
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        logLine("The drawing program could not be built; nothing will be seen.");
}

void Renderer::drawFrame(int width, int height, Size design, const std::function<void()>& paint)
{
    if (program_ == 0)
        createProgram();
    uploader_->synchronise();
    screen_ = {0, 0, design.width, design.height};
    pixelsPerUnit_ = {static_cast<float>(width) / design.width, static_cast<float>(height) / design.height};

    glUseProgram(program_);
    glViewport(0, 0, width, height);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {kPosition, kTexel, kColour})
        glEnableVertexAttribArray(attribute);
    paint();
    flush();
}

Image Renderer::drawImage(int width, int height, Size design, const std::function<void()>& paint)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    Image image;
    if (const Redirection intoPicture(texture, width, height);
        glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        drawFrame(width, height, design, paint);
        image = readPixels(width, height);
    } else {
        logLine("A picture of %d by %d cannot be drawn.", width, height);
    }
    glDeleteTextures(1, &texture);
    return image;
}

Image Renderer::readPixels(int width, int height)
{
    Image image{width, height, std::vector<Colour>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    for (Colour& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

void Renderer::drawPicture(Texture& texture, const Transform& transform, Colour tint)
{
    if (tint.a == 0 || !uploader_->isReady(texture))
        return;
    const Coverage& coverage = texture.coverage_;
    const auto targetOf = [&](const Rect& source) {
        return Rect{source.x, texture.size().height - source.top(), source.width, source.height};
    };
    if (!transform(targetOf(coverage.bounds)).intersects(screen_))
        return;
    const int level = levelFor(transform, {1, 1});
    if (transform.b != 0 || transform.c != 0) {
        // Pieces with slanting edges would not always meet exactly.
        addQuad({&texture, true, level}, coverage.bounds, targetOf(coverage.bounds), transform, tint);
        return;
    }
    for (const Rect& source : coverage.opaque)
        addQuad({&texture, tint.a < 255, level}, source, targetOf(source), transform, tint);
    for (const Rect& source : coverage.blended)
        addQuad({&texture, true, level}, source, targetOf(source), transform, tint);
}

void Renderer::drawRegion(Texture& texture, const Rect& source, const Rect& target,
                          const Transform& transform, Colour tint)
{
    if (tint.a == 0 || !uploader_->isReady(texture))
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

void Renderer::addQuad(const Batch& batch, const Rect& source, const Rect& target, const Transform& transform,
                       Colour tint)
{
    if (!transform(target).intersects(screen_))
        return;
    if (batch != batch_) {
        flush();
        batch_ = batch;
    }
    const Size size = batch.texture->size();
    const Colour colour = tint.premultiplied();
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 point = transform(Vec2{x, y});
        return Vertex{{point.x * 2 / screen_.width - 1, point.y * 2 / screen_.height - 1},
                      {u / size.width, v / size.height},
                      colour};
    };
    const Vertex lowLeft = corner(target.x, target.y, source.x, source.top());
    const Vertex lowRight = corner(target.right(), target.y, source.right(), source.top());
    const Vertex topLeft = corner(target.x, target.top(), source.x, source.y);
    const Vertex topRight = corner(target.right(), target.top(), source.right(), source.y);
    vertices_.insert(vertices_.end(), {lowLeft, lowRight, topLeft, topLeft, lowRight, topRight});
}

void Renderer::flush()
{
    if (vertices_.empty())
        return;
    while (batch_.texture->levelsReady_ <= batch_.level)
        addLevel(*batch_.texture);
    (batch_.blended ? glEnable : glDisable)(GL_BLEND);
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
