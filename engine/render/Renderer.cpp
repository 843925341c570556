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

constexpr const char* kFragmentHeader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 at;
varying lowp vec4 tint;
)";

constexpr std::array kFragmentShaders{
    "void main() { gl_FragColor = texture2D(picture, at) * tint; }",
    // The bias picks the copy that is still a little too large, which is the sharper one.
    "void main() { gl_FragColor = texture2D(picture, at, -0.5) * tint; }",
};

void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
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
    programs_ = {};
    uploader_->contextLost();
}

void Renderer::createPrograms()
{
    for (std::size_t index = 0; index < programs_.size(); ++index) {
        const GLuint program = programs_[index] = glCreateProgram();
        attachShader(program, GL_VERTEX_SHADER, kVertexShader);
        attachShader(program, GL_FRAGMENT_SHADER, std::string(kFragmentHeader) + kFragmentShaders[index]);
        glBindAttribLocation(program, kPosition, "position");
        glBindAttribLocation(program, kTexel, "texel");
        glBindAttribLocation(program, kColour, "colour");
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked == GL_FALSE)
            logLine("The drawing program could not be built; nothing will be seen.");
    }
}

void Renderer::drawFrame(int width, int height, Size design, const std::function<void()>& paint)
{
    if (programs_[0] == 0)
        createPrograms();
    uploader_->synchronise();
    screen_ = {0, 0, design.width, design.height};
    pixelsPerUnit_ = {static_cast<float>(width) / design.width, static_cast<float>(height) / design.height};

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
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    Image image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        drawFrame(width, height, design, paint);
        image = readPixels(width, height);
    } else {
        logLine("A picture of %d by %d cannot be drawn.", width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glDeleteFramebuffers(1, &framebuffer);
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
    const bool shrunk = isShrunk(transform, {1, 1});
    if (transform.b != 0 || transform.c != 0) {
        // Pieces with slanting edges would not always meet exactly.
        addQuad({&texture, true, shrunk}, coverage.bounds, targetOf(coverage.bounds), transform, tint);
        return;
    }
    for (const Rect& source : coverage.opaque)
        addQuad({&texture, tint.a < 255, shrunk}, source, targetOf(source), transform, tint);
    for (const Rect& source : coverage.blended)
        addQuad({&texture, true, shrunk}, source, targetOf(source), transform, tint);
}

void Renderer::drawRegion(Texture& texture, const Rect& source, const Rect& target,
                          const Transform& transform, Colour tint)
{
    if (tint.a == 0 || !uploader_->isReady(texture))
        return;
    const bool shrunk = isShrunk(transform, {target.width / source.width, target.height / source.height});
    addQuad({&texture, true, shrunk}, source, target, transform, tint);
}

void Renderer::fill(Colour colour)
{
    drawRegion(*white_, {0, 0, 1, 1}, screen_, {}, colour);
}

bool Renderer::isShrunk(const Transform& transform, Vec2 unitsPerTexel) const
{
    // Down to half its size a picture still has every texel looked at.
    const float area = transform.determinant() * unitsPerTexel.x * unitsPerTexel.y;
    return std::abs(area) * pixelsPerUnit_.x * pixelsPerUnit_.y < 0.2F;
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
    glUseProgram(programs_[batch_.shrunk ? 1 : 0]);
    TextureUploader::bind(*batch_.texture, batch_.shrunk);
    (batch_.blended ? glEnable : glDisable)(GL_BLEND);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].texel);
    glVertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].colour);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

} // namespace engine
