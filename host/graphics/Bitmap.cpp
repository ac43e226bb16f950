#include "host/graphics/Bitmap.h"

#include "host/core/Files.h"

namespace minihost {
namespace {

/// Gdk-pixbuf's name for the format, or nil.
const char* FormatOf(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return "png";
    return bytes.starts_with("\xff\xd8") ? "jpeg" : nullptr;
}

}  // namespace

Bitmap ReadPicture(const std::filesystem::path& path)
{
    const std::string bytes = ReadFile(path).value_or("");
    const char* const format = FormatOf(bytes);
    const Owned<GdkPixbufLoader, g_object_unref> loader(
        format ? gdk_pixbuf_loader_new_with_type(format, nullptr) : nullptr);
    if (!loader)
        return nullptr;

    const bool read = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()),
                                              bytes.size(), nullptr);
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    GdkPixbuf* const pixels = read && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    return Bitmap(pixels ? g_object_ref(pixels) : nullptr);
}

}  // namespace minihost
