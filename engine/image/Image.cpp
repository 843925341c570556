/*
 * Decodes PNG and JPEG files into RGBA pixels, whole or row by row, and encodes pixels as PNG. A
 * whole read tells the format by the first byte and checks the size before it allocates pixels; a
 * size-only read takes the same path and stops after the header. Reading by rows streams a PNG
 * that is not interlaced and otherwise decodes the whole picture and copies from memory. Errors
 * from either library become AssetError, which the readers let through and writePng() turns into a
 * logged false.
 */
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
    // Comes before the allocation, so a damaged header cannot ask for a huge buffer. At the limit
    // the pixels take 8192 * 8192 * 4 bytes, which is 256 MiB.
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide)
        throw AssetError("a picture of " + std::to_string(width) + " by " + std::to_string(height) +
                         " pixels is not supported");
    // With SizeOnly the image has its width and height but no pixels, so at() must not be used on
    // it.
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
    // The handlers must be in place before jpeg_create_decompress(), which can itself fail. It
    // clears the rest of the struct but keeps err and client_data.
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
        // Stays outside guarded(): a longjmp runs no destructors, so the vector has to be built
        // where no jump passes over it.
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

    // Runs `work` with a landing place for fail(). The setjmp has to be in this frame, which is
    // still live while the library works. The error is thrown from here, after the jump, so that
    // no exception has to unwind through the library's C frames. `work` must not own anything that
    // needs a destructor.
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
        // Has to follow the header, which sets the default, and precede the start of decoding.
        // JPEG has no alpha, so this format fills it with 255.
        info_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info_);
        for (int y = 0; y < image.height; ++y) {
            auto* row = reinterpret_cast<JSAMPLE*>(&image.at(0, y));
            jpeg_read_scanlines(&info_, &row, 1);
        }
    }

    // Zeroed, so that the destructor finds nothing to release if creation failed.
    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf exit_{};
};

File open(const std::filesystem::path& path, const char* mode)
{
    File file(std::fopen(path.c_str(), mode), std::fclose);
    // A null pointer is never passed to fclose, as unique_ptr skips its deleter then.
    if (!file)
        throw AssetError(std::generic_category().message(errno));
    return file;
}

Image read(const std::filesystem::path& path, Extent extent)
{
    const File file = open(path, "rbe");
    // A JPEG starts with 0xFF and a PNG with 0x89. The byte is put back, because the decoders
    // expect the file from its start. An empty file gives EOF, which is not 0xFF, and fails in the
    // PNG reader.
    const bool isJpeg = std::ungetc(std::fgetc(file.get()), file.get()) == 0xFF;
    return isJpeg ? JpegReader().read(file.get(), extent) : readPng(file.get(), extent);
}

// Nothing for a file that is not a PNG stored row after row.
RowReader readPngRows(const std::filesystem::path& path)
{
    // Shared rather than unique, because std::function needs a closure that can be copied. Copies
    // of the reader share one decoder and so one position in the picture.
    const std::shared_ptr<std::FILE> file = open(path, "rbe");
    // Each chunk has its own checksum, so the one over all the pixels only costs time.
    const std::shared_ptr<spng_ctx> png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32), spng_ctx_free);
    spng_ihdr header{};
    checkPng(spng_set_png_file(png.get(), file.get()));
    // A JPEG ends up here too, since its header is no PNG header. Interlaced rows do not come in
    // order from the top.
    if (spng_get_ihdr(png.get(), &header) != SPNG_OK || header.interlace_method != SPNG_INTERLACE_NONE)
        return nullptr;
    checkPng(
        spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE));
    // The length of `rows` must be a multiple of the width: 512 pixels at a width of 256 take two
    // turns, and a remainder would make subspan() run past the end.
    return [file, png, width = header.width](std::span<Colour> rows) {
        for (; !rows.empty(); rows = rows.subspan(width)) {
            const int status = spng_decode_row(png.get(), rows.data(), width * sizeof(Colour));
            // SPNG_EOI comes with the last row, which has been filled like the others.
            checkPng(status == SPNG_EOI ? SPNG_OK : status);
        }
    };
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
    // With a single filter allowed, the encoder need not weigh several for each row.
    checkPng(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
    checkPng(spng_encode_image(png.get(), image.pixels.data(), image.pixels.size() * sizeof(Colour),
                               SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    // Brings out errors of buffered writes, such as a full disk, while they can still be thrown;
    // the result of the later fclose is dropped.
    if (std::fflush(file) != 0)
        throw AssetError(std::generic_category().message(errno));
}

} // namespace

Size readImageSize(const std::filesystem::path& file)
{
    return read(file, Extent::SizeOnly).size();
}

Image readImage(const std::filesystem::path& file)
{
    return read(file, Extent::Pixels);
}

RowReader rowsOf(Image image)
{
    // `next` counts pixels, not rows: for a 4 by 4 picture read two rows at a time it goes 0, 8,
    // 16. Asking for more than is left is not allowed.
    return [image = std::move(image), next = std::size_t{0}](std::span<Colour> rows) mutable {
        std::ranges::copy(std::span(image.pixels).subspan(next, rows.size()), rows.begin());
        next += rows.size();
    };
}

RowReader readImageRows(const std::filesystem::path& file, Size size)
{
    // The reader steps by the file's own width, so spans cut for another size would not match its
    // rows.
    if (readImageSize(file) != size)
        throw AssetError("the picture has changed its size");
    const RowReader rows = readPngRows(file);
    return rows ? rows : rowsOf(readImage(file));
}

bool writePng(const Image& image, const std::filesystem::path& file)
{
    try {
        // The temporary file handle lives to the end of this statement, so the file closes only
        // after encoding is done.
        encodePng(image, open(file, "wbe").get());
        return true;
    } catch (const AssetError& error) {
        logLine("Cannot write %s: %s", file.c_str(), error.what());
        return false;
    }
}

} // namespace engine
