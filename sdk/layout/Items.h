#pragma once

// The interfaces of page items.

#include "sdk/core/Geometry.h"
#include "sdk/core/UIDRef.h"

class ITextColumns;

/// A page item's place in the tree of its spread.
class IItemHierarchy : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2c04};

    /// The child at `index`, with a reference; nil when there is none.
    virtual IItemHierarchy* QueryChildAt(int32_t index) const = 0;  // slot 1
    /// This and the other UIDs are `kInvalidUID` when there is no such object.
    virtual UID GetChildAt(int32_t index) const = 0;  // slot 2
    virtual int32_t CountChildren() const = 0;        // slot 4
    virtual UID GetParent() const = 0;                // slot 6
    virtual UID GetSpread() const = 0;                // slot 19
};

/// A page item's two kinds of bounds, in its inner coordinates. They are named for what the plug-ins use
/// them for. In the stand-in, the hit bounds take in a frame's outline and the size bounds do not.
class IItemGeometry : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x16c8};

    virtual PMRect GetHitBounds() const = 0;   // slot 1: kind 0
    virtual PMRect GetSizeBounds() const = 0;  // slot 5: kind 1
};

/// Plug-ins only hand it to `TransformParentPointToPasteboard`.
class IItemTransform : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2c07};
};

/// Converts a point of the coordinates in which items are placed at `object`: its own if it is a spread
/// layer or a group, and so a parent of items, otherwise its parent's.
void TransformParentPointToPasteboard(const IItemTransform* object, PMPoint* point);

/// These two give the upright box around the converted rectangle.
void TransformInnerRectToParent(const IItemGeometry* item, PMRect* rect);
void TransformInnerRectToPasteboard(const IItemGeometry* item, PMRect* rect);

/// On frames and groups.
class IFrameData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x16cd};

    /// Nil unless the item is a text frame.
    virtual ITextColumns* QueryTextColumns() const = 0;  // slot 7
};

class IFrameKind : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x16201};

    virtual Bool16 IsGraphicFrame() const = 0;  // slot 2
};

class ITextFrameTestUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2c38};

    virtual Bool16 IsTextFrame(const UIDRef& item) const = 0;  // slot 7
};

/// On what a frame shows.
class IFrameContent : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x170a};

    /// `kInvalidUID` when there is no content.
    virtual UID GetContent() const = 0;  // slot 2
};

/// Plug-ins only hand it to the path utility.
class IPathData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x16cf};
};

class IPathUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2c39};

    /// A new rectangle under `parent`, in whose coordinates `bounds` are; `UIDRef::gNull` on failure. The
    /// stand-in turns bounds of a negative size the right way round.
    virtual UIDRef MakeRectangle(const UIDRef& parent, const PMRect& bounds, int32_t option1, int32_t option2,
                                 int32_t option3) = 0;            // slot 1
    virtual Bool16 IsPathShape(const IPathData* path) const = 0;  // slot 17
};

class IItemSelection : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x180};

    /// The stand-in adds the items to those selected.
    virtual void Select(const UIDList& items, int32_t option1, int32_t option2) = 0;  // slot 1
    virtual void DeselectAll() = 0;                                                   // slot 8
};

/// Both operations give nil when there is nothing to select in.
class ISelectionUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x16103};

    virtual IPMUnknown* QuerySelection(const PMIID& iid, IPMUnknown* context) const = 0;  // slot 3
    virtual IItemSelection* QueryCurrentSelection() const = 0;                            // slot 10
};
