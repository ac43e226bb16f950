#pragma once

#include "sdk/core/Geometry.h"
#include "sdk/core/UIDRef.h"
#include "utilvane/UtilvaneIDs.h"

/// A size in page units as a 16.16 fixed-point number: 65536 is one unit.
using Fixed16 = int32_t;
inline constexpr Fixed16 kFixed16One = 0x10000;

/// Creates, finds, measures, changes and deletes page items. Utilvane.h has the rules that all operations
/// share.
///
/// Frames are created in the coordinates of their spread, and found in those of the pasteboard, on which all
/// spreads lie. In the stand-in, a spread's origin is the left-top corner of its first page, and only on the
/// first spread are the two the same. To take a rectangle, or a point as one without size, to the pasteboard:
///
///     const UID spread = Query<IDocumentSpreads>(document)->GetSpreadAt(spreadIndex);
///     TransformInnerRectToPasteboard(Query<IItemGeometry>(document.WithUID(spread)).get(), &rect);
///
/// These are in sdk/layout/Spreads.h and sdk/layout/Items.h.
class I_KYT_PageItemUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_PAGEITEMUTILS;

    /// Reads the number of an item's page, which in the stand-in counts from 1. Gives 1 when the item is on
    /// no page, or not in the front document.
    virtual ResultCode GetItemPageNumber(const UIDRef& item, int32_t& pageNumber) = 0;

    /// Reads the number of children of the frame's first child: for a text frame, its columns.
    virtual ResultCode GetFrameColumnCount(const UIDRef& frame, int32_t& count) = 0;

    /// Selects items without clearing the selection first. Gives 0 whatever the host makes of them.
    virtual ResultCode SelectItems(const UIDList& items) = 0;

    /// Deselects all and selects one item, in the host's mode 2 with `modeFlag` and 0 without. Gives 0
    /// whatever the host makes of it.
    virtual ResultCode SelectItem(const UIDRef& item, Bool16 modeFlag) = 0;

    /// Deletes items; none give 0. Gives 1 while a global error is pending, and folds in the global error.
    virtual ResultCode DeleteItems(const UIDList& items) = 0;

    /// Deletes one item, as `DeleteItems` does.
    virtual ResultCode DeleteItem(const UIDRef& item) = 0;

    /// Whether an item is a graphic frame.
    virtual Bool16 IsGraphicFrame(const UIDRef& item) = 0;

    /// Whether an item is a text frame.
    virtual Bool16 IsTextFrame(const UIDRef& item) = 0;

    /// Whether an item is a frame or group with two or more children.
    virtual Bool16 IsMultiChildItem(const UIDRef& item) = 0;

    /// Whether the host takes an item's path for a shape.
    virtual Bool16 IsPathShape(const UIDRef& item) = 0;

    /// Creates a rectangular frame on the current layer of a spread, in one command sequence. `topLeft` is in
    /// the spread's coordinates, and a negative size goes to the host as it is. When the host's follow-up
    /// command fails, the result is null and the rectangle stays. When a global error is pending, that
    /// command is skipped and the rectangle is the result.
    virtual UIDRef CreateFrameOnSpread(const UIDRef& document, int32_t spreadIndex, const PMPoint& topLeft,
                                       Fixed16 width, Fixed16 height) = 0;

    /// Creates a text frame on a spread: on the current layer, or on the first if there is no current one.
    /// `topLeft` is in the spread's coordinates.
    virtual UIDRef CreateTextFrameOnSpread(const UIDRef& document, int32_t spreadIndex,
                                           const PMPoint& topLeft, Fixed16 width, Fixed16 height) = 0;

    /// Whether a text frame has more text than room.
    virtual Bool16 IsTextFrameOverset(const UIDRef& frame) = 0;

    /// Measures an item in its inner coordinates. Failure, a size that 16.16 cannot hold included, leaves 0
    /// in both outputs; only a null item leaves them untouched.
    virtual Bool16 GetItemSize(const UIDRef& item, Fixed16& width, Fixed16& height) = 0;

    /// Resizes an item, in its inner coordinates. False when a global error is pending, before or after.
    virtual Bool16 ResizeItem(const UIDRef& item, Fixed16 width, Fixed16 height) = 0;

    /// Finds the first graphic frame at `point`, which is in the pasteboard's coordinates and not the
    /// spread's. It goes page by page in the host's order, and so misses a frame that is on no page. Within a
    /// group, the last direct child wins. Without a hit `found` is null; a null document leaves it untouched.
    virtual Bool16 FindGraphicFrameAtPoint(const UIDRef& document, int32_t spreadIndex, const PMPoint& point,
                                           UIDRef& found) = 0;

    /// Finds a text frame, as `FindGraphicFrameAtPoint` does a graphic frame.
    virtual Bool16 FindTextFrameAtPoint(const UIDRef& document, int32_t spreadIndex, const PMPoint& point,
                                        UIDRef& found) = 0;

    /// Runs the host's frame fitting. Gives 1 while a global error is pending, and folds in the global error.
    virtual ResultCode ApplyFrameFitting(const UIDRef& frame) = 0;

    /// Runs the host's content fitting on the frame's content, or on nothing if it has none. Reports as
    /// `ApplyFrameFitting` does.
    virtual ResultCode ApplyContentFitting(const UIDRef& frame) = 0;

    /// Creates a text frame at an item's top-left corner, in the item's parent. The size is in the item's
    /// inner coordinates. `document` must not be null, and is not otherwise used.
    virtual UIDRef CreateTextFrameAtItem(const UIDRef& document, const UIDRef& item, Fixed16 width,
                                         Fixed16 height) = 0;

    /// Groups two items; 1 when they are of two databases or a global error is pending. Folds in the global
    /// error.
    virtual ResultCode GroupItems(const UIDRef& first, const UIDRef& second) = 0;

    /// Dissolves a group. Gives 1 while a global error is pending, and folds in the global error.
    virtual ResultCode UngroupItem(const UIDRef& group) = 0;

    /// Appends an item's children. False for an item with fewer than two; otherwise true when `children`,
    /// with what it held before, is not empty.
    virtual Bool16 GetChildItems(const UIDRef& item, UIDList& children) = 0;

    /// As `GetChildItems`, for the children that are graphic frames.
    virtual Bool16 GetGraphicFrameChildren(const UIDRef& item, UIDList& children) = 0;

    /// As `GetChildItems`, for the children that are text frames. `item` must be a frame or group.
    virtual Bool16 GetTextFrameChildren(const UIDRef& item, UIDList& children) = 0;

    /// Whether `item` is a direct child of `parent`.
    virtual Bool16 IsChildOf(const UIDRef& parent, const UIDRef& item) = 0;
};
