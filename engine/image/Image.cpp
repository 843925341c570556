#include "engine/image/Image.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
#include <spng.h>

namespace engine {
namespace {

constexpr unsigned kLongestSide = 8192;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
using PngContext = std::unique_ptr<spng_ctx, void (*)(spng_ctx*)>;

enum class Extent { SizeOnly, Pixels };

Image imageOfSize(unsigned width, unsigned height, Extent extent)
{
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide)
        throw AssetError("a picture of " + std::to_string(width) + " by " + std::to_string(height) +
                         " pixels is not supported");
    const std::size_t count = extent == Extent::Pixels ? std::size_t{width} * height : 0;
    return {static_cast<int>(width), static_cast<int>(height), std::vector<Colour>(count)};
}

void checkPng(int status)
{
    if (status != SPNG_OK)
        throw AssetError(spng_strerror(status));
}

Image readPng(std::FILE* file, Extent extent)
{
    const PngContext png(spng_ctx_new(0), spng_ctx_free);
    checkPng(spng_set_png_file(png.get(), file));
    spng_ihdr header{};
    checkPng(spng_get_ihdr(png.get(), &header));
    Image image = imageOfSize(header.width, header.height, extent);
    if (extent == Extent::Pixels)
        checkPng(spng_decode_image(png.get(), image.pixels.data(), image.pixels.size() * sizeof(Colour),
                                   SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    return image;
}

// The JPEG library reports an error by not returning, so each use of it goes through guarded().
class JpegReader {
public:
    JpegReader()
    {
        info_.err = jpeg_std_error(&errors_);
        info_.client_data = this;
        errors_.error_exit = fail;
        errors_.emit_message = [](j_common_ptr info, int level) {
            if (level < 0) // a warning means damaged data
                fail(info);
        };
    }
    ~JpegReader() { jpeg_destroy_decompress(&info_); }

    Image read(std::FILE* file, Extent extent)
    {
        guarded([&] {
            jpeg_create_decompress(&info_);
            jpeg_stdio_src(&info_, file);
            jpeg_read_header(&info_, TRUE);
        });
        Image image = imageOfSize(info_.image_width, info_.image_height, extent);
        if (extent == Extent::Pixels)
            guarded([&] { decodeInto(image); });
        return image;
    }

private:
    static void fail(j_common_ptr info)
    {
        std::longjmp(static_cast<JpegReader*>(info->client_data)->exit_, 1);
    }

    template <class Work>
    void guarded(Work work)
    {
        if (setjmp(exit_) == 0)
            return work();
        char reason[JMSG_LENGTH_MAX];
        errors_.format_message(reinterpret_cast<j_common_ptr>(&info_), reason);
        throw AssetError(reason);
    }

    void decodeInto(Image& image)
    {
        info_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info_);
        for (int y = 0; y < image.height; ++y) {
            auto* row = reinterpret_cast<JSAMPLE*>(&image.at(0, y));
            jpeg_read_scanlines(&info_, &row, 1);
        }
    }

    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf exit_{};
};

File open(const std::filesystem::path& path, const char* mode)
{
    File file(std::fopen(path.c_str(), mode), std::fclose);
    if (!file)
        throw AssetError(std::generic_category().message(errno));
    return file;
}

Image read(const std::filesystem::path& path, Extent extent)
{
    const File file = open(path, "rbe");
    const bool isJpeg = std::ungetc(std::fgetc(file.get()), file.get()) == 0xFF;
    return isJpeg ? JpegReader().read(file.get(), extent) : readPng(file.get(), extent);
}

void encodePng(const Image& image, std::FILE* file)
{
    spng_ihdr header{};
    header.width = image.width;
    header.height = image.height;
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    checkPng(spng_set_png_file(png.get(), file));
    checkPng(spng_set_ihdr(png.get(), &header));
    // Pictures are saved while the game runs, so speed counts for more than size.
    checkPng(spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 2));
    checkPng(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
    checkPng(spng_encode_image(png.get(), image.pixels.data(), image.pixels.size() * sizeof(Colour),
                               SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    if (std::fflush(file) != 0)
        throw AssetError(std::generic_category().message(errno));
}

} // namespace

Size readImageSize(const std::filesystem::path& file)
{
    const Image image = read(file, Extent::SizeOnly);
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

Image readImage(const std::filesystem::path& file)
{
    return read(file, Extent::Pixels);
}

bool writePng(const Image& image, const std::filesystem::path& file)
{
    try {
        encodePng(image, open(file, "wbe").get());
        return true;
    } catch (const AssetError& error) {
        logLine("Cannot write %s: %s", file.c_str(), error.what());
        return false;
    }
}

} // namespace engine
