#pragma once

// Reading back what the exports wrote.

#include "host/graphics/Bitmap.h"
#include "support/TestHost.h"

/// The width and height of a picture file; zeros when it does not decode.
inline std::pair<int, int> PictureSize(const std::string& path)
{
    const Surface picture = ReadPicture(path);
    if (!picture)
        return {0, 0};
    return {cairo_image_surface_get_width(picture.get()), cairo_image_surface_get_height(picture.get())};
}

/// The red, green and blue of a pixel in a picture file; none when it does not decode.
inline std::vector<int> ColourIn(const std::string& path, ptrdiff_t x, ptrdiff_t y)
{
    const Surface picture = ReadPicture(path);
    if (!picture)
        return {};
    const uint8_t* const pixel = cairo_image_surface_get_data(picture.get())
                                 + y * cairo_image_surface_get_stride(picture.get()) + x * 4;
    return {pixel[2], pixel[1], pixel[0]};
}

inline auto IsAbout(int red, int green, int blue)
{
    const auto about = [](int value) {
        return testing::AllOf(testing::Ge(value - 8), testing::Le(value + 8));
    };
    return ElementsAre(about(red), about(green), about(blue));
}

/// The text of a PDF file, with a form feed after each page.
inline std::string PDFText(const std::string& path)
{
    return RunProgram({"pdftotext", "-layout", path, "-"}).out;
}
