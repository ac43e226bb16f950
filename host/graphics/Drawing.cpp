/*
 * Draws an item and what lies in it onto a Cairo canvas by walking down the item tree. `Draw` puts
 * the area's corner at the origin and hands over to a `Painter`, which adds each child's transform
 * to the canvas's own, so every item draws in its inner coordinates. Whatever falls outside the
 * shown area is skipped before its limits are checked or its files read. The first failure ends
 * the walk and is passed up, while the `SavedState` scopes unwind the canvas. Pictures come from a
 * cache that the caller keeps across calls.
 */
#include "host/graphics/Drawing.h"

#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "host/text/ComposedStory.h"
#include "host/text/Shaping.h"

#include <cstring>

namespace minihost {
namespace {

/// Restores the canvas's state at the end of its scope.
class SavedState {
public:
    // Copying is ruled out because each save must be matched by exactly one restore.
    explicit SavedState(cairo_t* canvas) : canvas_(canvas) { cairo_save(canvas_); }
    ~SavedState() { cairo_restore(canvas_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* canvas_;
};

void Concatenate(cairo_t* canvas, const Transform& transform)
{
    // Cairo's matrix has its fields in the same order as `Transform`. The new map applies first,
    // and then what the canvas already had.
    const cairo_matrix_t matrix{transform.xx, transform.yx, transform.xy,
                                transform.yy, transform.dx, transform.dy};
    cairo_transform(canvas, &matrix);
}

/// From the coordinates in which the canvas now draws to its pixels or points.
Transform ToDevice(cairo_t* canvas)
{
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas, &matrix);
    return {matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0};
}

/// Whether Cairo can fill or stroke within `box`, where the canvas now draws.
bool IsWithinReach(cairo_t* canvas, const PMRect& box)
{
    const Transform toDevice = ToDevice(canvas);
    const std::optional<Transform> back = toDevice.Inverse();
    const PMRect drawn = toDevice.Apply(box);
    constexpr PMRect kReach{-kLargestDrawnCoordinate, -kLargestDrawnCoordinate, kLargestDrawnCoordinate,
                            kLargestDrawnCoordinate};
    // Limits on both the map and its inverse keep out extreme enlarging and extreme shrinking.
    // `drawn` is upright, so two of its corners are enough.
    return back && back->Scale() <= kLargestScale && toDevice.Scale() <= kLargestScale
           && kReach.PointIn(drawn.LeftTop()) && kReach.PointIn(drawn.RightBottom());
}

void Trace(cairo_t* canvas, const PMRect& rect)
{
    cairo_rectangle(canvas, rect.left, rect.top, rect.Width(), rect.Height());
}

/// From the baseline's left end.
PMRect InkOf(const ComposedLine& line)
{
    PangoRectangle ink{};
    pango_layout_line_get_extents(line.shaped->line, &ink, nullptr);
    // Pango measures downwards from the baseline in units of 1/1024, so ink that rises 10 above it
    // has an `ink.y` of -10240 and a top of -10.
    const PMPoint corner{pango_units_to_double(ink.x), pango_units_to_double(ink.y)};
    return {corner.x, corner.y, corner.x + pango_units_to_double(ink.width),
            corner.y + pango_units_to_double(ink.height)};
}

/// Draws items, each in its inner coordinates.
class Painter {
public:
    /// `area` is what the canvas shows, where it now draws.
    Painter(cairo_t* canvas, const PMRect& area, PictureCache& pictures)
        : canvas_(canvas),
          shown_(ToDevice(canvas).Apply(area)),
          intoPixels_(cairo_surface_get_type(cairo_get_target(canvas)) == CAIRO_SURFACE_TYPE_IMAGE),
          pictures_(pictures)
    {
    }

    // Item transforms lead to the spread, but the canvas starts in the page's coordinates, so the
    // page's inverse goes in between. For a page 600 to the right in its spread, an item at 650
    // lands at 50. Items elsewhere on the spread are walked too, and dropped as unseen. The canvas
    // keeps the added transform until `Draw` restores it.
    ResultCode DrawPage(const UIDRef& ref)
    {
        const Item& page = ContentOf(ref).ItemAt(ref.GetUID());
        const std::optional<Transform> fromSpread = page.transform.Inverse();
        if (!fromSpread)
            return kBadInput;
        Concatenate(canvas_, *fromSpread);
        for (const UID layer : ChildrenOfKind<SpreadLayer>(ContentOf(ref), page.parent)) {
            if (const ResultCode result = DrawChildren(ref.WithUID(layer)); result != kSuccess)
                return result;
        }
        return kSuccess;
    }

    ResultCode DrawItem(const UIDRef& ref)
    {
        const Item& item = ContentOf(ref).ItemAt(ref.GetUID());
        if (item.transparency <= 0)
            return DrawOpaque(ref, item);

        // The item is drawn whole into a group and then painted once, so that its overlapping
        // parts do not show through one another. A transparency of 30 paints with alpha 0.7, and
        // one above 100 with 0.
        const SavedState saved(canvas_);
        cairo_push_group(canvas_);
        // Kept rather than returned at once, since the group must be popped after a failure as
        // well, before the state is restored.
        const ResultCode result = DrawOpaque(ref, item);
        cairo_pop_group_to_source(canvas_);
        cairo_paint_with_alpha(canvas_, std::max(1 - item.transparency / 100, PMReal{0}));
        return result;
    }

private:
    /// Whether a box, in pixels or points, lies outside the drawing or is thinner than Cairo can tell.
    bool IsUnseen(const PMRect& box) const
    {
        // Cairo keeps path coordinates in fixed point, with eight bits for the fraction.
        constexpr PMReal kResolution = 1.0 / 256;
        return box.right <= shown_.left || box.left >= shown_.right || box.bottom <= shown_.top
               || box.top >= shown_.bottom || box.Width() < kResolution || box.Height() < kResolution;
    }

    ResultCode DrawChildren(const UIDRef& parent)
    {
        const Document& document = ContentOf(parent);
        for (const UID child : document.ItemAt(parent.GetUID()).children) {
            const Transform& transform = document.ItemAt(child).transform;
            // A map without an inverse would put the canvas into an error state that lasts, so
            // this test comes before `Concatenate`. The child's box goes through its own transform
            // and then the canvas's, to be compared with `shown_`.
            if (!transform.Inverse()
                || IsUnseen(transform.Then(ToDevice(canvas_)).Apply(OutlinedBoundsOf(document, child))))
                continue;
            const SavedState saved(canvas_);
            Concatenate(canvas_, transform);
            if (const ResultCode result = DrawItem(parent.WithUID(child)); result != kSuccess)
                return result;
        }
        return kSuccess;
    }

    ResultCode DrawOpaque(const UIDRef& ref, const Item& item)
    {
        if (const auto* picture = std::get_if<Picture>(&item.kind))
            return DrawPicture(ContentOf(ref).links.at(picture->link), item.bounds);
        if (const auto* frame = std::get_if<TextFrame>(&item.kind))
            return DrawStory(ref.WithUID(frame->story));
        // Kinds other than pictures, text frames and rectangles show nothing of their own, only
        // their children.
        return item.Is<Rectangle>() ? DrawRectangle(ref, item.bounds) : DrawChildren(ref);
    }

    ResultCode DrawPicture(const Link& link, const PMRect& bounds)
    {
        if (!IsWithinReach(canvas_, bounds))
            return kBadInput;
        cairo_surface_t* const pixels = pictures_.Get(link.path);
        if (!pixels)
            return kFileError;

        const SavedState saved(canvas_);
        // Cairo fixes the path where the canvas draws at this moment, so the scaling below changes
        // the picture and not the outline to fill. A picture 200 pixels wide in bounds 50 wide is
        // scaled by 0.25.
        Trace(canvas_, bounds);
        cairo_translate(canvas_, bounds.left, bounds.top);
        cairo_scale(canvas_, bounds.Width() / cairo_image_surface_get_width(pixels),
                    bounds.Height() / cairo_image_surface_get_height(pixels));
        // The source is tied to the matrix in force when it is set, so this follows the scaling;
        // the extend mode belongs to this new source and is set after it.
        cairo_set_source_surface(canvas_, pixels, 0, 0);
        // In pixels the edges would fade. In a PDF they do not, and padding would embed a copy for each
        // place.
        if (intoPixels_)
            cairo_pattern_set_extend(cairo_get_source(canvas_), CAIRO_EXTEND_PAD);
        cairo_fill(canvas_);
        return kSuccess;
    }

    ResultCode DrawRectangle(const UIDRef& ref, const PMRect& bounds)
    {
        if (!IsWithinReach(canvas_, OutlinedBoundsOf(ContentOf(ref), ref.GetUID())))
            return kBadInput;
        // The inner scope ends the clip before the outline is stroked. Otherwise the outer half of
        // the line would be cut off. The outline thus also lies over the children.
        const ResultCode result = [&] {
            const SavedState saved(canvas_);
            Trace(canvas_, bounds);
            cairo_clip(canvas_);
            return DrawChildren(ref);
        }();
        Trace(canvas_, bounds);
        cairo_set_line_width(canvas_, Rectangle::kOutlineWidth);
        cairo_stroke(canvas_);
        return result;
    }

    ResultCode DrawStory(const UIDRef& story)
    {
        const auto composed = Compose(story);
        if (!composed)
            return kFailure;
        for (const ComposedLine& line : composed->lines) {
            const SavedState saved(canvas_);
            cairo_translate(canvas_, line.origin.x, line.origin.y);
            const Transform toDevice = ToDevice(canvas_);
            const PMRect ink = InkOf(line);
            // Comes before the limits, so that a line out of view cannot make the drawing fail.
            if (IsUnseen(toDevice.Apply(ink)))
                continue;
            if (!IsWithinReach(canvas_, ink) || line.height * toDevice.Scale() > kTallestDrawnLine)
                return kBadInput;

            // Into pixels the glyphs go as outlines, since Cairo would snap each one to a whole pixel.
            cairo_move_to(canvas_, 0, 0);
            if (intoPixels_) {
                pango_cairo_layout_line_path(canvas_, line.shaped->line);
                cairo_fill(canvas_);
            } else {
                pango_cairo_show_layout_line(canvas_, line.shaped->line);
                // Showing text leaves a current point, which restoring the state does not remove.
                // `cairo_fill` clears the path by itself.
                cairo_new_path(canvas_);
            }
        }
        return kSuccess;
    }

    cairo_t* canvas_;
    // In pixels or points, and fixed at construction, so it can be compared with boxes at any
    // depth of nesting.
    PMRect shown_;
    bool intoPixels_;
    PictureCache& pictures_;
};

}  // namespace

cairo_surface_t* PictureCache::Get(const std::string& path)
{
    if (const auto held = pictures_.find(path); held != pictures_.end())
        return held->second.get();
    // Tested before decoding, so the cache can exceed the limit by the picture added last. A
    // picture already held is returned above without clearing anything.
    if (pixels_ > kMostPixels)
        *this = {};

    Surface picture = ReadPicture(path);
    if (!picture)
        return nullptr;
    // Widened before the multiplication, so that the product is worked out in 64 bits.
    pixels_ +=
        int64_t{cairo_image_surface_get_width(picture.get())} * cairo_image_surface_get_height(picture.get());
    char* const id = g_strdup(path.c_str());  // By which a PDF knows a picture that it has embedded.
    cairo_surface_set_mime_data(picture.get(), CAIRO_MIME_TYPE_UNIQUE_ID, reinterpret_cast<uint8_t*>(id),
                                std::strlen(id), g_free, id);
    return (pictures_[path] = std::move(picture)).get();
}

PMRect DrawnArea(const UIDRef& item)
{
    return BoundsOf(ContentOf(item), item.GetUID());
}

ResultCode Draw(cairo_t* canvas, const UIDRef& item, PictureCache& pictures)
{
    const SavedState saved(canvas);
    const PMRect area = DrawnArea(item);
    cairo_translate(canvas, -area.left, -area.top);
    cairo_set_source_rgb(canvas, 0, 0, 0);
    // Made after the translation, because the constructor reads the canvas's matrix to find the
    // shown area.
    Painter painter(canvas, area, pictures);
    const ResultCode result =
        ContentOf(item).As<Page>(item.GetUID()) ? painter.DrawPage(item) : painter.DrawItem(item);
    // Cairo's errors stick to the canvas, so one check at the end catches one from any step. The
    // painter's own failure takes precedence.
    return result == kSuccess && cairo_status(canvas) != CAIRO_STATUS_SUCCESS ? kFailure : result;
}

}  // namespace minihost
