/*
 * Lays text out with Pango, draws it with cairo and returns the pixels with straight alpha.
 * drawText builds the layout and measures a box round it, and both ways of drawing shift the pen
 * by that box's corner so that everything lands inside the image. Plain text is drawn as 8-bit
 * coverage and takes its colour from the style afterwards. Outlined text needs two colours, so it
 * is drawn in full colour and converted from cairo's premultiplied form.
 */
#include "engine/text/Text.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Bounds the memory one text can take; what reaches beyond this to the right or the bottom is cut
// off.
constexpr int kLongestSide = 4096;
constexpr float kLargestEm = 1024;

// The pointee is a parameter of its own because GLib's release functions take a void pointer,
// whatever the type they release.
template <class T, class Pointee>
auto owned(T* pointer, void (*release)(Pointee*))
{
    return std::unique_ptr<T, void (*)(Pointee*)>(pointer, release);
}

// The fonts we install in place of those the game names; the rest stand in for letters the first lacks.
std::string familiesFor(const std::string& font)
{
    const std::string first = font == "Marker Felt" ? "Comic Neue" : "Liberation Sans";
    return first + ",Noto Sans,WenQuanYi Micro Hei,sans-serif";
}

// The layout holds its own reference to the context and its own copies of the description and the
// text, so the rest can be released on return.
auto layOut(const std::string& text, const std::string& font, float size)
{
    const auto description = owned(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(description.get(), familiesFor(font).c_str());
    // The families chosen above carry no weight, so it is read from the name: "Arial Bold" becomes
    // Liberation Sans set in bold.
    if (font == "Marker Felt" || font.ends_with("Bold"))
        pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
    // An absolute size is in Pango units per pixel and is not scaled by a screen resolution: 24
    // pixels are 24 * 1024 = 24576 units.
    pango_font_description_set_absolute_size(description.get(),
                                             std::clamp(size, 1.0F, kLargestEm) * PANGO_SCALE);

    // Labels are scaled as they are drawn, so fitting letters to pixels would only distort them.
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    const auto context =
        owned(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    pango_cairo_context_set_font_options(context.get(), options.get());

    auto layout = owned(pango_layout_new(context.get()), g_object_unref);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    // Pango expects valid UTF-8, so invalid bytes are replaced first.
    pango_layout_set_text(layout.get(), owned(g_utf8_make_valid(text.c_str(), -1), g_free).get(), -1);
    return layout;
}

// The lines' own box, grown equally on opposite sides to hold marks that reach beyond it, and an outline.
PangoRectangle boxOf(PangoLayout* layout, int outline)
{
    PangoRectangle ink;
    PangoRectangle lines;
    pango_layout_get_pixel_extents(layout, &ink, &lines);
    // Say the lines span 0 to 100 and the ink -3 to 101. It reaches out by 3 on the left and 1 on
    // the right, so both sides grow by 3: without an outline the box starts at -3 and is 106 wide,
    // and the lines stay centred in it. Ink that stays inside adds nothing.
    const int across = std::max({0, lines.x - ink.x, ink.x + ink.width - lines.x - lines.width});
    const int down = std::max({0, lines.y - ink.y, ink.y + ink.height - lines.y - lines.height});
    return {lines.x - across - outline, lines.y - down - outline,
            std::clamp(lines.width + 2 * (across + outline), 1, kLongestSide),
            std::clamp(lines.height + 2 * (down + outline), 1, kLongestSide)};
}

void setSource(cairo_t* pen, Colour colour)
{
    cairo_set_source_rgba(pen, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
}

// The outline is stroked about the letters' edge, and its inner half then filled over.
Image drawOutlined(PangoLayout* layout, const PangoRectangle& box, const TextStyle& style, float width)
{
    const auto surface =
        owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height), cairo_surface_destroy);
    const auto pen = owned(cairo_create(surface.get()), cairo_destroy);
    cairo_move_to(pen.get(), -box.x, -box.y);
    pango_cairo_layout_path(pen.get(), layout);
    // The stroke lies half on each side of the edge, so it takes twice the width to show all of it
    // outside.
    cairo_set_line_width(pen.get(), 2 * width);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    setSource(pen.get(), style.outline);
    // Keeps the path, which the fill below still needs.
    cairo_stroke_preserve(pen.get());
    setSource(pen.get(), style.fill);
    cairo_fill(pen.get());
    cairo_surface_flush(surface.get());

    Image image{box.width, box.height, std::vector<Colour>(box.width * box.height, {0, 0, 0, 0})};
    const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // The data is null if the surface could not be made, and the image then stays clear.
    for (int y = 0; pixels && y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Cairo stores each pixel as one 32-bit word in the machine's byte order, so it is
            // read whole and split by shifts.
            std::uint32_t argb = 0;
            std::memcpy(&argb, pixels + y * stride + x * 4, 4);
            const auto alpha = static_cast<std::uint8_t>(argb >> 24);
            const auto straight = [&](int shift) {
                const unsigned channel = (argb >> shift) & 0xFFU;
                // Undoes the premultiplication, rounding to nearest: a channel of 64 under alpha
                // 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and must
                // not be divided by.
                return static_cast<std::uint8_t>(alpha ? std::min(255U, (channel * 255U + alpha / 2U) / alpha)
                                                       : 0U);
            };
            image.at(x, y) = {straight(16), straight(8), straight(0), alpha};
        }
    }
    return image;
}

} // namespace

Image drawText(const std::string& text, const std::string& font, float size, const TextStyle& style)
{
    const auto layout = layOut(text, font, size);
    // Clamped as in layOut, so that the outline keeps its proportion to the letters. At 0.125 em
    // and size 20 it is 2.5 pixels: the box grows by 3, while the stroke keeps the 2.5.
    const float outline = style.outlineWidth * std::clamp(size, 1.0F, kLargestEm);
    const PangoRectangle box = boxOf(layout.get(), static_cast<int>(std::ceil(outline)));
    if (outline > 0)
        return drawOutlined(layout.get(), box, style, outline);
    const auto surface =
        owned(cairo_image_surface_create(CAIRO_FORMAT_A8, box.width, box.height), cairo_surface_destroy);
    const auto pen = owned(cairo_create(surface.get()), cairo_destroy);
    cairo_move_to(pen.get(), -box.x, -box.y);
    pango_cairo_show_layout(pen.get(), layout.get());
    cairo_surface_flush(surface.get());

    // Clear pixels carry the fill colour too, so that a filter mixing neighbours finds no other
    // colour at the letters' edges.
    const Colour clear{style.fill.r, style.fill.g, style.fill.b, 0};
    Image image{box.width, box.height, std::vector<Colour>(box.width * box.height, clear)};
    const unsigned char* coverage = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Rows are stride bytes apart, which can be more than the width. Coverage 128 under a fill
    // alpha of 128 gives 128 * 128 / 255 = 64.
    for (int y = 0; coverage && y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y).a = static_cast<std::uint8_t>(coverage[y * stride + x] * style.fill.a / 255);
    return image;
}

} // namespace engine
