#pragma once

#include "host/core/Owned.h"
#include "sdk/core/Geometry.h"
#include "sdk/core/UIDRef.h"

#include <cairo.h>

namespace minihost {

using Canvas = Owned<cairo_t, cairo_destroy>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// What `Draw` covers, in the item's inner coordinates; empty for what is no item.
PMRect DrawnArea(const UIDRef& item);

/// Draws a page with what lies on it, or any other item, with the corner of its area at the origin. Fails
/// when a picture's file cannot be read or a story cannot be composed, rather than leave them out.
ResultCode Draw(cairo_t* canvas, const UIDRef& item);

}  // namespace minihost
