#pragma once

#include "host/graphics/Bitmap.h"
#include "sdk/core/Geometry.h"
#include "sdk/core/UIDRef.h"

#include <map>

namespace minihost {

using Canvas = Owned<cairo_t, cairo_destroy>;

/// The pictures of one export, so that it decodes and embeds each file once. To bound its memory it starts
/// afresh when it holds more pixels than the largest picture has; a file is then decoded again, but still not
/// embedded again.
class PictureCache {
public:
    /// Lent until the next call; nil when the file cannot be read.
    cairo_surface_t* Get(const std::string& path);

private:
    std::map<std::string, Surface> pictures_;
    int64_t pixels_ = 0;
};

/// What `Draw` covers, in the item's inner coordinates; empty for what is no item.
PMRect DrawnArea(const UIDRef& item);

/// Draws a page with what lies on it, or any other item, with the corner of its area at the origin. Rather
/// than leave something out, it fails: when a picture's file cannot be read, a story cannot be composed, or
/// what would show is beyond the limits.
ResultCode Draw(cairo_t* canvas, const UIDRef& item, PictureCache& pictures);

}  // namespace minihost
