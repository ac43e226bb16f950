#pragma once

// Pictures as Cairo's image surfaces, and their files.

#include "host/core/Owned.h"
#include "sdk/core/BasicTypes.h"

#include <cairo.h>

#include <filesystem>
#include <optional>
#include <string>

namespace minihost {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Whether a picture may have that many pixels across and down.
bool IsBitmapSize(PMReal width, PMReal height);

/// Nil unless the file is a JPEG or PNG within the limits, and whole.
Surface ReadPicture(const std::filesystem::path& path);

/// `pixels` is an opaque image surface, and `quality` in percent.
std::optional<std::string> EncodeJPEG(cairo_surface_t* pixels, int quality);

}  // namespace minihost
