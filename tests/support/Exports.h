#pragma once

// Reading back what the exports wrote.

#include "host/graphics/Bitmap.h"
#include "support/TestHost.h"

/// The width and height of a picture file; zeros when it does not decode.
inline std::pair<int, int> PictureSize(const std::string& path)
{
    const Bitmap bitmap = ReadPicture(path);
    return bitmap ? std::pair(gdk_pixbuf_get_width(bitmap.get()), gdk_pixbuf_get_height(bitmap.get()))
                  : std::pair(0, 0);
}

/// The text of a PDF file, with a form feed after each page.
inline std::string PDFText(const std::string& path)
{
    return RunProgram({"pdftotext", "-layout", path, "-"}).out;
}
