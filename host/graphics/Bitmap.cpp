#include "host/graphics/Bitmap.h"

#include "host/core/Files.h"
#include "host/core/Limits.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>

// After <cstdio>, which libjpeg's header needs.
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace minihost {
namespace {

static_assert(std::endian::native == std::endian::little, "Cairo's pixels are taken to be bytes B, G, R, A");
constexpr size_t kPixelBytes = 4;

/// Nil for a size beyond the limits.
Surface NewSurface(cairo_format_t format, uint32_t width, uint32_t height)
{
    if (!IsBitmapSize(width, height))
        return nullptr;
    Surface surface(cairo_image_surface_create(format, static_cast<int>(width), static_cast<int>(height)));
    return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS ? std::move(surface) : nullptr;
}

uint8_t* RowOf(cairo_surface_t* surface, size_t y)
{
    return cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
}

/// Multiplies the first three bytes of every pixel by its fourth.
void Premultiply(cairo_surface_t* surface)
{
    const uint8_t* const end = RowOf(surface, cairo_image_surface_get_height(surface));
    for (uint8_t* pixel = RowOf(surface, 0); pixel != end; pixel += kPixelBytes) {
        for (int i = 0; i < 3; ++i)
            pixel[i] = static_cast<uint8_t>(pixel[i] * pixel[3] / 255);
    }
}

/// A JPEG holds inks inverted: cyan as the red that it leaves, and black as the light.
void InksToColours(cairo_surface_t* surface)
{
    Premultiply(surface);
    const uint8_t* const end = RowOf(surface, cairo_image_surface_get_height(surface));
    for (uint8_t* pixel = RowOf(surface, 0); pixel != end; pixel += kPixelBytes)
        std::swap(pixel[0], pixel[2]);
}

Surface DecodePNG(std::string_view bytes)
{
    // Libpng stops reading with the last pixel.
    constexpr std::string_view kLastChunk = "IEND\xae\x42\x60\x82";
    png_image png{.version = PNG_IMAGE_VERSION};
    const Owned<png_image, png_image_free> held(&png);
    if (bytes.rfind(kLastChunk) == std::string_view::npos
        || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return nullptr;

    const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    Surface surface = NewSurface(hasAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, png.width, png.height);
    png.format = PNG_FORMAT_BGRA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // Or they would be taken for linear, and come out pale.
    if (!surface
        || !png_image_finish_read(&png, /*background=*/nullptr, RowOf(surface.get(), 0),
                                  cairo_image_surface_get_stride(surface.get()), /*colormap=*/nullptr))
        return nullptr;
    if (hasAlpha)
        Premultiply(surface.get());
    return surface;
}

/// Calls `work` with a blank libjpeg codec, and destroys that. False when libjpeg gives up, or warns that it
/// is making up pixels for data that is missing. It then jumps out of `work`, which therefore must hold
/// nothing with a destructor.
template <class Codec, class Work>
bool WithJPEGCodec(Work work)
{
    std::jmp_buf failure;
    jpeg_error_mgr errors{};
    Codec codec{.err = jpeg_std_error(&errors), .client_data = &failure};
    const Owned<jpeg_common_struct, jpeg_destroy> held(reinterpret_cast<j_common_ptr>(&codec));

    errors.error_exit = [](j_common_ptr own) {
        std::longjmp(*static_cast<std::jmp_buf*>(own->client_data), 1);
    };
    errors.emit_message = [](j_common_ptr own, int /*level*/) {
        constexpr int kLosses[] = {JWRN_JPEG_EOF, JWRN_HIT_MARKER, JWRN_MUST_RESYNC, JWRN_HUFF_BAD_CODE};
        if (std::ranges::count(kLosses, own->err->msg_code) > 0)
            own->err->error_exit(own);
    };
    if (setjmp(failure) != 0)
        return false;
    work(codec);
    return true;
}

Surface DecodeJPEG(std::string_view bytes)
{
    Surface surface;
    const bool isWhole = WithJPEGCodec<jpeg_decompress_struct>([&](jpeg_decompress_struct& jpeg) {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        jpeg_read_header(&jpeg, /*require_image=*/TRUE);
        surface = NewSurface(CAIRO_FORMAT_RGB24, jpeg.image_width, jpeg.image_height);
        if (!surface)
            return;

        if (jpeg.out_color_space != JCS_CMYK)
            jpeg.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&jpeg);
        while (jpeg.output_scanline < jpeg.output_height) {
            uint8_t* row = RowOf(surface.get(), jpeg.output_scanline);
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
        if (jpeg.out_color_space == JCS_CMYK)
            InksToColours(surface.get());
        jpeg_finish_decompress(&jpeg);
    });
    return isWhole ? std::move(surface) : nullptr;
}

}  // namespace

bool IsBitmapSize(PMReal width, PMReal height)
{
    const auto isSide = [](PMReal side) { return side >= 1 && side <= kMostPixelsOnASide; };
    return isSide(width) && isSide(height) && width * height <= kMostPixels;
}

Surface ReadPicture(const std::filesystem::path& path)
{
    const std::string bytes = ReadFile(path, kLargestPictureFile).value_or("");
    Surface surface = bytes.starts_with("\x89PNG") ? DecodePNG(bytes) : DecodeJPEG(bytes);
    if (surface)
        cairo_surface_mark_dirty(surface.get());
    return surface;
}

std::optional<std::string> EncodeJPEG(cairo_surface_t* pixels, int quality)
{
    cairo_surface_flush(pixels);
    uint8_t* bytes = nullptr;
    unsigned long size = 0;
    const bool isWhole = WithJPEGCodec<jpeg_compress_struct>([&](jpeg_compress_struct& jpeg) {
        jpeg_create_compress(&jpeg);
        jpeg_mem_dest(&jpeg, &bytes, &size);
        jpeg.image_width = cairo_image_surface_get_width(pixels);
        jpeg.image_height = cairo_image_surface_get_height(pixels);
        jpeg.input_components = kPixelBytes;
        jpeg.in_color_space = JCS_EXT_BGRX;
        jpeg_set_defaults(&jpeg);
        jpeg_set_quality(&jpeg, quality, /*force_baseline=*/TRUE);
        jpeg_start_compress(&jpeg, /*write_all_tables=*/TRUE);
        while (jpeg.next_scanline < jpeg.image_height) {
            uint8_t* row = RowOf(pixels, jpeg.next_scanline);
            jpeg_write_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_compress(&jpeg);
    });
    if (!isWhole)
        return std::nullopt;  // Libjpeg may have moved the buffer, so `bytes` is not ours to free.
    const Owned<uint8_t, std::free> held(bytes);
    return std::string(reinterpret_cast<const char*>(bytes), size);
}

}  // namespace minihost
