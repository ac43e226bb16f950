#pragma once

#include "host/core/Owned.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <filesystem>

namespace minihost {

using Bitmap = Owned<GdkPixbuf, g_object_unref>;

/// Nil unless the file is a JPEG or PNG that decodes.
Bitmap ReadPicture(const std::filesystem::path& path);

}  // namespace minihost
