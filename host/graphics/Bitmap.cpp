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

/// Calls `visit` with each pixel of a bitmap and of an image surface of the same size. A surface that Cairo
/// could not make has no pixels.
template <class Visit>
void ForEachPixel(const GdkPixbuf& bitmap, cairo_surface_t* surface, Visit visit)
{
    cairo_surface_flush(surface);
    unsigned char* const words = cairo_image_surface_get_data(surface);
    if (!words)
        return;
    const ptrdiff_t width = gdk_pixbuf_get_width(&bitmap);
    const ptrdiff_t channels = gdk_pixbuf_get_n_channels(&bitmap);
    for (ptrdiff_t y = 0; y < gdk_pixbuf_get_height(&bitmap); ++y) {
        guchar* const bitmapRow = gdk_pixbuf_get_pixels(&bitmap) + y * gdk_pixbuf_get_rowstride(&bitmap);
        auto* const surfaceRow =
            reinterpret_cast<uint32_t*>(words + y * cairo_image_surface_get_stride(surface));
        for (ptrdiff_t x = 0; x < width; ++x)
            visit(bitmapRow + x * channels, surfaceRow[x]);
    }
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

Surface ToSurface(const GdkPixbuf& bitmap)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, gdk_pixbuf_get_width(&bitmap),
                                               gdk_pixbuf_get_height(&bitmap)));
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(&bitmap);
    ForEachPixel(bitmap, surface.get(), [hasAlpha](const guchar* rgba, uint32_t& argb) {
        const uint32_t alpha = hasAlpha ? rgba[3] : 255;
        const auto premultiplied = [alpha](uint32_t channel) { return channel * alpha / 255; };
        argb =
            alpha << 24 | premultiplied(rgba[0]) << 16 | premultiplied(rgba[1]) << 8 | premultiplied(rgba[2]);
    });
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

std::optional<std::string> EncodeJPEG(cairo_surface_t* pixels, int quality)
{
    const Bitmap bitmap(gdk_pixbuf_new(GDK_COLORSPACE_RGB, /*has_alpha=*/false, /*bits_per_sample=*/8,
                                       cairo_image_surface_get_width(pixels),
                                       cairo_image_surface_get_height(pixels)));
    if (!bitmap)
        return std::nullopt;
    ForEachPixel(*bitmap, pixels, [](guchar* rgb, uint32_t argb) {
        rgb[0] = static_cast<guchar>(argb >> 16);
        rgb[1] = static_cast<guchar>(argb >> 8);
        rgb[2] = static_cast<guchar>(argb);
    });

    gchar* bytes = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(bitmap.get(), &bytes, &size, "jpeg", nullptr, "quality",
                                   std::to_string(quality).c_str(), nullptr))
        return std::nullopt;
    return std::string(Owned<gchar, g_free>(bytes).get(), size);
}

}  // namespace minihost
