#include "host/graphics/Drawing.h"

#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "host/graphics/Bitmap.h"
#include "host/text/ComposedStory.h"
#include "host/text/Shaping.h"

namespace minihost {
namespace {

/// Restores the canvas's state at the end of its scope.
class SavedState {
public:
    explicit SavedState(cairo_t* canvas) : canvas_(canvas) { cairo_save(canvas_); }
    ~SavedState() { cairo_restore(canvas_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* canvas_;
};

void Concatenate(cairo_t* canvas, const Transform& transform)
{
    const cairo_matrix_t matrix{transform.xx, transform.yx, transform.xy,
                                transform.yy, transform.dx, transform.dy};
    cairo_transform(canvas, &matrix);
}

void Trace(cairo_t* canvas, const PMRect& rect)
{
    cairo_rectangle(canvas, rect.left, rect.top, rect.Width(), rect.Height());
}

ResultCode DrawItem(cairo_t* canvas, const UIDRef& ref);

/// Draws the children of `parent`, or only those that reach into `visible`.
ResultCode DrawChildren(cairo_t* canvas, const UIDRef& parent, const std::optional<PMRect>& visible = {})
{
    const Document& document = ContentOf(parent);
    for (const UID child : document.ItemAt(parent.GetUID()).children) {
        const Transform& transform = document.ItemAt(child).transform;
        if (!transform.Inverse()
            || (visible && !Overlap(*visible, transform.Apply(OutlinedBoundsOf(document, child)))))
            continue;
        const SavedState saved(canvas);
        Concatenate(canvas, transform);
        if (const ResultCode result = DrawItem(canvas, parent.WithUID(child)); result != kSuccess)
            return result;
    }
    return kSuccess;
}

ResultCode DrawPicture(cairo_t* canvas, const Link& link, const PMRect& bounds)
{
    const Bitmap bitmap = ReadPicture(link.path);
    if (!bitmap)
        return kFileError;
    if (!HasArea(bounds))
        return kSuccess;
    const SavedState saved(canvas);
    Trace(canvas, bounds);
    cairo_translate(canvas, bounds.left, bounds.top);
    cairo_scale(canvas, bounds.Width() / gdk_pixbuf_get_width(bitmap.get()),
                bounds.Height() / gdk_pixbuf_get_height(bitmap.get()));
    cairo_set_source_surface(canvas, ToSurface(*bitmap).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);  // Or the edges would fade.
    cairo_fill(canvas);
    return kSuccess;
}

ResultCode DrawRectangle(cairo_t* canvas, const UIDRef& ref, const PMRect& bounds)
{
    const ResultCode result = [&] {
        const SavedState saved(canvas);
        Trace(canvas, bounds);
        cairo_clip(canvas);
        return DrawChildren(canvas, ref);
    }();
    Trace(canvas, bounds);
    cairo_set_line_width(canvas, Rectangle::kOutlineWidth);
    cairo_stroke(canvas);
    return result;
}

ResultCode DrawStory(cairo_t* canvas, const UIDRef& story)
{
    const auto composed = Compose(story);
    if (!composed)
        return kFailure;
    // Into pixels the glyphs go as outlines, since Cairo would snap each one to a whole pixel.
    const bool asOutlines = cairo_surface_get_type(cairo_get_target(canvas)) == CAIRO_SURFACE_TYPE_IMAGE;
    for (const ComposedLine& line : composed->lines) {
        cairo_move_to(canvas, line.origin.x, line.origin.y);
        if (asOutlines) {
            pango_cairo_layout_line_path(canvas, line.shaped->line);
            cairo_fill(canvas);
        } else {
            pango_cairo_show_layout_line(canvas, line.shaped->line);
            cairo_new_path(canvas);
        }
    }
    return kSuccess;
}

ResultCode DrawOpaque(cairo_t* canvas, const UIDRef& ref, const Item& item)
{
    if (const auto* picture = std::get_if<Picture>(&item.kind))
        return DrawPicture(canvas, ContentOf(ref).links.at(picture->link), item.bounds);
    if (const auto* frame = std::get_if<TextFrame>(&item.kind))
        return DrawStory(canvas, ref.WithUID(frame->story));
    return item.Is<Rectangle>() ? DrawRectangle(canvas, ref, item.bounds) : DrawChildren(canvas, ref);
}

/// In the item's inner coordinates.
ResultCode DrawItem(cairo_t* canvas, const UIDRef& ref)
{
    const Item& item = ContentOf(ref).ItemAt(ref.GetUID());
    if (item.transparency <= 0)
        return DrawOpaque(canvas, ref, item);

    const SavedState saved(canvas);
    cairo_push_group(canvas);
    const ResultCode result = DrawOpaque(canvas, ref, item);
    cairo_pop_group_to_source(canvas);
    cairo_paint_with_alpha(canvas, std::max(1 - item.transparency / 100, PMReal{0}));
    return result;
}

ResultCode DrawPage(cairo_t* canvas, const UIDRef& ref)
{
    const Document& document = ContentOf(ref);
    const Item& page = document.ItemAt(ref.GetUID());
    const std::optional<Transform> fromSpread = page.transform.Inverse();
    if (!fromSpread)
        return kBadInput;
    Concatenate(canvas, *fromSpread);
    for (const UID layer : ChildrenOfKind<SpreadLayer>(document, page.parent)) {
        const ResultCode result = DrawChildren(canvas, ref.WithUID(layer), page.transform.Apply(page.bounds));
        if (result != kSuccess)
            return result;
    }
    return kSuccess;
}

}  // namespace

PMRect DrawnArea(const UIDRef& item)
{
    const PMRect bounds = BoundsOf(ContentOf(item), item.GetUID());
    return BoxOf(bounds.LeftTop(), bounds.RightBottom());
}

ResultCode Draw(cairo_t* canvas, const UIDRef& item)
{
    const SavedState saved(canvas);
    const PMRect area = DrawnArea(item);
    cairo_translate(canvas, -area.left, -area.top);
    cairo_set_source_rgb(canvas, 0, 0, 0);
    const ResultCode result =
        ContentOf(item).As<Page>(item.GetUID()) ? DrawPage(canvas, item) : DrawItem(canvas, item);
    return result == kSuccess && cairo_status(canvas) != CAIRO_STATUS_SUCCESS ? kFailure : result;
}

}  // namespace minihost
