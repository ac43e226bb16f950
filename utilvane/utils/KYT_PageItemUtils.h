/*
 * Declares the operations on page items: testing what an item is, listing its children, measuring,
 * creating, fitting, grouping and deleting. They are reached through the I_KYT_PageItemUtils
 * interface, as KYT_PictureUtils does when it replaces a picture. Graphic frames and text frames
 * have parallel operations, and the private helpers take the differing part as pointers to
 * interface members. The class declares no data of its own, so an operation works from its
 * arguments and the document behind them.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "sdk/document/Documents.h"
#include "sdk/layout/Items.h"
#include "utilvane/I_KYT_PageItemUtils.h"

namespace utilvane {

// `override` ties the operations to I_KYT_PageItemUtils: a signature changed here alone no longer
// compiles.
class KYT_PageItemUtils : public CPMUnknown<I_KYT_PageItemUtils> {
public:
    using CPMUnknown::CPMUnknown;

    ResultCode GetItemPageNumber(const UIDRef& item, int32_t& pageNumber) override;
    ResultCode GetFrameColumnCount(const UIDRef& frame, int32_t& count) override;
    ResultCode SelectItems(const UIDList& items) override;
    ResultCode SelectItem(const UIDRef& item, Bool16 modeFlag) override;
    // ReplaceFrameImage calls this to remove what a failed import or placing left behind; the list
    // can then be empty.
    ResultCode DeleteItems(const UIDList& items) override;
    // ReplaceFrameImage goes on to place the new picture only if this returns kSuccess for the old
    // one.
    ResultCode DeleteItem(const UIDRef& item) override;
    // The signature matches ItemTest, so this can be passed as a filter. ReplaceFrameImage relies
    // on it to refuse other items before it changes anything.
    Bool16 IsGraphicFrame(const UIDRef& item) override;
    Bool16 IsTextFrame(const UIDRef& item) override;
    Bool16 IsMultiChildItem(const UIDRef& item) override;
    Bool16 IsPathShape(const UIDRef& item) override;
    UIDRef CreateFrameOnSpread(const UIDRef& document, int32_t spreadIndex, const PMPoint& topLeft,
                               Fixed16 width, Fixed16 height) override;
    UIDRef CreateTextFrameOnSpread(const UIDRef& document, int32_t spreadIndex, const PMPoint& topLeft,
                                   Fixed16 width, Fixed16 height) override;
    Bool16 IsTextFrameOverset(const UIDRef& frame) override;
    Bool16 GetItemSize(const UIDRef& item, Fixed16& width, Fixed16& height) override;
    Bool16 ResizeItem(const UIDRef& item, Fixed16 width, Fixed16 height) override;
    Bool16 FindGraphicFrameAtPoint(const UIDRef& document, int32_t spreadIndex, const PMPoint& point,
                                   UIDRef& found) override;
    Bool16 FindTextFrameAtPoint(const UIDRef& document, int32_t spreadIndex, const PMPoint& point,
                                UIDRef& found) override;
    ResultCode ApplyFrameFitting(const UIDRef& frame) override;
    ResultCode ApplyContentFitting(const UIDRef& frame) override;
    UIDRef CreateTextFrameAtItem(const UIDRef& document, const UIDRef& item, Fixed16 width,
                                 Fixed16 height) override;
    // Only a ResultCode comes back; the reference of a new group is not handed to the caller.
    ResultCode GroupItems(const UIDRef& first, const UIDRef& second) override;
    ResultCode UngroupItem(const UIDRef& group) override;
    Bool16 GetChildItems(const UIDRef& item, UIDList& children) override;
    // Matches ChildList, so it can be paired with IsGraphicFrame in a search, as
    // GetTextFrameChildren can with IsTextFrame.
    Bool16 GetGraphicFrameChildren(const UIDRef& item, UIDList& children) override;
    Bool16 GetTextFrameChildren(const UIDRef& item, UIDList& children) override;
    Bool16 IsChildOf(const UIDRef& parent, const UIDRef& item) override;

private:
    enum class BoundsKind { kHit = 0, kSize = 1 };

    /// Operations of the interface, so that an override of one is honoured.
    using ItemTest = Bool16 (I_KYT_PageItemUtils::*)(const UIDRef&);
    using ChildList = Bool16 (I_KYT_PageItemUtils::*)(const UIDRef&, UIDList&);

    /// `hierarchy` is the item's. It and `filter` may be nil.
    bool AppendChildren(const UIDRef& item, const IItemHierarchy* hierarchy, ItemTest filter,
                        UIDList& children);
    // Not static, unlike the helpers below, because calling through `isFrame` and `listFrames`
    // takes an object. Both should concern the same kind of frame.
    bool FindFrameAtPoint(const UIDRef& document, int32_t spreadIndex, const PMPoint& point, ItemTest isFrame,
                          ChildList listFrames, UIDRef& found);

    /// The spread's layer for the document's current layer, or else for its first.
    static UIDRef FindSpreadLayer(const IDocumentRoot& document, const UIDRef& spreadRef, Bool16 option);
    /// `bounds` are in the parent's coordinates. Without a column count above 0, the preferences' holds.
    static UIDRef CreateTextFrameInParent(const UIDRef& parent, const PMRect& bounds, int32_t columnCount,
                                          Bool16 optionFlag, UIDRef* secondResult);
    static ResultCode ApplyConvertCommand(const UIDList& items);
    // Takes the geometry by reference, so a caller has to test its pointer for nil first.
    static PMRect GetItemBounds(const IItemGeometry& geometry, BoundsKind kind);
    /// The content of the frame itself or of its only child; nil when there is none.
    static InterfacePtr<IFrameContent> QueryFrameContent(const UIDRef& frame);
};

}  // namespace utilvane
