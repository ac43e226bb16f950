#pragma once

#include "host/graphics/Drawing.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <filesystem>
#include <optional>

namespace minihost {

using Bitmap = Owned<GdkPixbuf, g_object_unref>;

/// Nil unless the file is a JPEG or PNG that decodes.
Bitmap ReadPicture(const std::filesystem::path& path);

/// The same pixels, in the form from which Cairo draws.
Surface ToSurface(const GdkPixbuf& bitmap);

/// `pixels` is an opaque image surface, and `quality` in percent.
std::optional<std::string> EncodeJPEG(cairo_surface_t* pixels, int quality);

}  // namespace minihost
