#pragma once

// Reading and changing the tree of a document's items. The changes trust their input: commands check it.

#include "host/document/Document.h"

namespace minihost {

/// The levels below a text frame. Every frame counts as that deep, so that it can take any content later.
inline constexpr int32_t kFrameHeight = 2;

/// Adds `item` in front of the other children of `parent`, or with no parent if that is `kInvalidUID`.
UID AddItem(Document& document, UID parent, Item item);

/// Adds a text frame with its columns and an empty story.
UID AddTextFrame(Document& document, UID parent, const PMRect& bounds, const Columns& columns);
/// The number of objects that `AddTextFrame` adds.
int64_t CountTextFrameObjects(const Columns& columns);

/// Takes an item from its parent, if it has one, and puts it in front of the other children of `parent`.
void Reparent(Document& document, UID item, UID parent);

/// Removes an item, if it is there, with its descendants, their stories and their links. A group
/// goes with its last member.
void RemoveItem(Document& document, UID item);

/// Copies an item, with all that it needs, under `parent`. The two documents may be one.
UID CopyItem(const Document& from, UID item, Document& to, UID parent);
/// The number of objects that copying `items` adds, styles apart.
int64_t CountCopiedObjects(const Document& document, const std::vector<UID>& items);

/// The style of `document` with the kind and name of `style`, which is added if there is none.
UID EnsureStyle(Document& document, const Style& style);

/// `kInvalidUID` for an item that is on no spread.
UID SpreadOf(const Document& document, UID item);

/// The number of levels above an item, and the most levels below any of `items`.
int32_t DepthOf(const Document& document, UID item);
int32_t HeightOf(const Document& document, const std::vector<UID>& items);

template <class Kind>
std::vector<UID> ChildrenOfKind(const Document& document, UID parent)
{
    std::vector<UID> children = document.ItemAt(parent).children;
    std::erase_if(children, [&](UID child) { return !document.As<Kind>(child); });
    return children;
}

/// `kInvalidUID` unless `frame` is a rectangle with a picture.
UID PictureIn(const Document& document, UID frame);
Columns ColumnsOf(const Document& document, UID textFrame);

/// In the item's inner coordinates.
PMRect BoundsOf(const Document& document, UID item);
/// The bounds with the outline.
PMRect OutlinedBoundsOf(const Document& document, UID item);

/// From the item's inner coordinates.
Transform ToPasteboard(const Document& document, UID item);

/// The rectangle between two pasteboard points, in the inner coordinates of `parent`; none if `corners` are
/// not two workable points, or `parent` holds no page items.
std::optional<PMRect> BoundsBetween(const Document& document, UID parent,
                                    const std::vector<PMPoint>& corners);

}  // namespace minihost
