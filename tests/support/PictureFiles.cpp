/*
 * Encodes test pictures in memory with libjpeg and libpng. `MakeJPEG` and `MakePNG` both take
 * their rows from `Row`, which depends on nothing but its arguments, so equal arguments give equal
 * pixels. The PNG makers share `WritePNG`, and differ in the size and the source of the rows they
 * pass to it.
 */
#include "support/PictureFiles.h"

#include <random>

namespace {

constexpr uint32_t kSide = 64;
constexpr uint32_t kPlainRows = 16;

std::vector<uint8_t> Row(const std::vector<uint8_t>& pixel, uint32_t y)
{
    // The row number is the seed, so a row comes out the same however often it is asked for, as
    // interlacing does.
    std::mt19937 noise(y);
    std::vector<uint8_t> row(kSide * pixel.size());
    // A three-byte pixel makes a row of 192 bytes, in which byte 4 is `pixel[1]`.
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = y < kPlainRows ? pixel[i % pixel.size()] : static_cast<uint8_t>(noise());
    return row;
}

template <class RowAt>
std::string WritePNG(uint32_t width, uint32_t height, int colours, int depth, int interlace, RowAt rowAt)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng delivers the file in pieces; its I/O pointer is `bytes`, set just below.
    const auto append = [](png_structp own, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(own))->append(data, data + size);
    };
    png_set_write_fn(png, &bytes, append, nullptr);
    png_set_IHDR(png, info, width, height, depth, colours, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before `png_write_info`, which writes it out.
    if (colours == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[256];
        for (int i = 0; i < 256; ++i)
            palette[i] = {255, static_cast<uint8_t>(i), 0};
        png_set_PLTE(png, info, palette, 256);
    }
    png_write_info(png, info);
    // Adam7 interlacing takes seven passes and no interlacing takes one. Each pass is given the
    // whole rows, from which libpng picks its pixels.
    for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
        for (uint32_t y = 0; y < height; ++y)
            png_write_row(png, rowAt(y).data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

std::string MakeJPEG(J_COLOR_SPACE colours, const std::vector<uint8_t>& pixel, bool progressive)
{
    jpeg_error_mgr errors{};
    // The error manager has to be in place before `jpeg_create_compress`, which can already report
    // errors.
    jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&jpeg);
    uint8_t* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &data, &size);
    jpeg.image_width = jpeg.image_height = kSide;
    jpeg.input_components = static_cast<int>(pixel.size());
    jpeg.in_color_space = colours;
    // The defaults depend on the input colour space set above, and would overwrite a progressive
    // setting made earlier.
    jpeg_set_defaults(&jpeg);
    if (progressive)
        jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    for (uint32_t y = 0; y < kSide; ++y) {
        std::vector<uint8_t> row = Row(pixel, y);
        uint8_t* start = row.data();
        jpeg_write_scanlines(&jpeg, &start, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    // libjpeg allocated this buffer and leaves it to the caller, so it is copied and then freed.
    std::string bytes(data, data + size);
    std::free(data);
    return bytes;
}

std::string MakePNG(int colours, int depth, const std::vector<uint8_t>& pixel, int interlace)
{
    return WritePNG(kSide, kSide, colours, depth, interlace, [&](uint32_t y) { return Row(pixel, y); });
}

std::string MakeBlackPNG(uint32_t width, uint32_t height)
{
    // At one bit a pixel, zero bytes are black. `width / 8 + 1` covers a part-filled last byte: a
    // width of 9 gives the 2 bytes needed, and a width of 8 gives one to spare.
    return WritePNG(width, height, PNG_COLOR_TYPE_GRAY, /*depth=*/1, PNG_INTERLACE_NONE,
                    [width](uint32_t) { return std::vector<uint8_t>(width / 8 + 1); });
}
