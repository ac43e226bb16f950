/*
 * Answers questions about page items and selects, deletes, groups, creates, resizes and finds
 * them. Queries follow the item hierarchy and give false or a failure when an interface on the way
 * is missing, while changes run host commands, many of them refusing to start while a global error
 * is pending. Text frames are created by one shared method that expects bounds in the parent's
 * coordinates. Searches by point list the items on a spread and use the same type tests and child
 * lists that callers can use directly. Sizes cross the interface as Fixed16 and are turned into
 * reals inside.
 */
#include "utils/KYT_PageItemUtils.h"

#include "sdk/layout/ItemCommands.h"
#include "sdk/layout/Spreads.h"
#include "sdk/text/TextFrames.h"
#include "utils/Conventions.h"
#include "utils/HostQueries.h"

#include <cmath>
#include <limits>

namespace utilvane {
namespace {

// Divides by a real so that the fraction survives: one and a half times kFixed16One gives 1.5.
PMReal Fixed16ToReal(Fixed16 size)
{
    return size / PMReal{kFixed16One};
}

/// Rounds a half upwards. None for a size that is too large, or not a number.
std::optional<Fixed16> RealToFixed16(PMReal size)
{
    // Adding a half before rounding down takes a scaled 2.5 to 3 and a scaled -2.5 to -2.
    const PMReal rounded = std::floor(size * kFixed16One + 0.5);
    // The range is tested while the value is still a real, because casting one that does not fit
    // is undefined. A value that is not a number fails both comparisons and so gives none.
    if (rounded >= std::numeric_limits<Fixed16>::min() && rounded <= std::numeric_limits<Fixed16>::max())
        return static_cast<Fixed16>(rounded);
    return std::nullopt;
}

// The distance between two edges in either order: 10 and 30 give 20, and so do 30 and 10.
PMReal Extent(PMReal from, PMReal to)
{
    return from + kTolerance < to ? to - from : from - to;
}

PMRect RectAt(const PMPoint& topLeft, Fixed16 width, Fixed16 height)
{
    PMRect rect;
    rect.LeftTop(topLeft);
    rect.SetWidth(Fixed16ToReal(width));
    rect.SetHeight(Fixed16ToReal(height));
    return rect;
}

/// Whether the item's hit bounds contain a pasteboard point.
bool Contains(const UIDRef& item, const PMPoint& point)
{
    const auto geometry = Query<IItemGeometry>(item);
    if (!geometry)
        return false;
    PMRect bounds = geometry->GetHitBounds();
    // The bounds start out in the item's own coordinates and the point is on the pasteboard, so
    // comparing them without this step would go wrong for items that are moved, scaled or rotated.
    TransformInnerRectToPasteboard(geometry.get(), &bounds);
    return bounds.PointIn(point);
}

/// The items on a spread's pages, page by page.
UIDList ItemsOnSpread(const UIDRef& document, int32_t spreadIndex)
{
    UIDList all(document.GetDataBase());
    const auto spreads = Query<IDocumentSpreads>(Query<IDocumentRoot>(document));
    if (!spreads)
        return all;
    const auto spread = Query<ILayoutSpread>(document.WithUID(spreads->GetSpreadAt(spreadIndex)));
    // A spread that cannot be found counts as having no pages, which leaves the list empty.
    const int32_t pageCount = spread ? spread->CountPages() : 0;
    for (int32_t page = 0; page < pageCount; ++page) {
        UIDList onPage(document.GetDataBase());
        spread->ListItemsOnPage(page, onPage, /*option1=*/1, /*option2=*/0, /*option3=*/1);
        all.Append(onPage);
    }
    return all;
}

// Holding the interface is not enough; it must also refer to a valid content UID.
bool HasContent(const InterfacePtr<IFrameContent>& content)
{
    return content && content->GetContent() != kInvalidUID;
}

}  // namespace

// Queries

ResultCode KYT_PageItemUtils::GetItemPageNumber(const UIDRef& item, int32_t& pageNumber)
{
    const IDocumentRoot* const front = FrontDocument();
    // Only items in the front document's database get a number. An item of another open document
    // fails here.
    if (!front || GetDataBase(front) != item.GetDataBase())
        return kFailure;
    const auto hierarchy = Query<IItemHierarchy>(item);
    if (!hierarchy)
        return kFailure;

    // Starts out invalid so that a search without a result can be told apart below.
    UID page = kInvalidUID;
    AskUtility(&IPageOfItemUtility::FindPage, page, hierarchy.get(), /*option=*/0);
    if (page == kInvalidUID)
        return kFailure;

    // The numbering is read from the front document, which the check above has shown to share the
    // item's database.
    const auto numbering = Query<IPageNumbering>(front);
    if (!numbering)
        return kFailure;
    pageNumber = numbering->GetNumberOf(page);
    return kSuccess;
}

// The columns are counted one level further down, as children of the frame's first child. A frame
// whose first child has three children gives 3.
ResultCode KYT_PageItemUtils::GetFrameColumnCount(const UIDRef& frame, int32_t& count)
{
    const auto child = QueryFirstChild(Query<IItemHierarchy>(frame));
    if (!child)
        return kFailure;
    count = child->CountChildren();
    return kSuccess;
}

Bool16 KYT_PageItemUtils::IsGraphicFrame(const UIDRef& item)
{
    const auto kind = Query<IFrameKind>(item);
    return kind && kind->IsGraphicFrame();
}

Bool16 KYT_PageItemUtils::IsTextFrame(const UIDRef& item)
{
    return item != UIDRef::gNull && AskUtility(&ITextFrameTestUtility::IsTextFrame, item);
}

Bool16 KYT_PageItemUtils::IsMultiChildItem(const UIDRef& item)
{
    const auto hierarchy = Query<IItemHierarchy>(item);
    // The frame-data query comes first because it also covers a nil hierarchy, which must not
    // reach the count.
    return Query<IFrameData>(hierarchy) && hierarchy->CountChildren() > 1;
}

Bool16 KYT_PageItemUtils::IsPathShape(const UIDRef& item)
{
    const auto path = Query<IPathData>(item);
    return path && AskUtility(&IPathUtility::IsPathShape, path.get());
}

// Takes the same route through the first child as GetFrameColumnCount, then asks the text utility
// about the subject found there. A missing step gives false.
Bool16 KYT_PageItemUtils::IsTextFrameOverset(const UIDRef& frame)
{
    const auto columns = Query<ITextColumns>(QueryFirstChild(Query<IItemHierarchy>(frame)));
    const InterfacePtr subject(columns ? columns->QueryOversetSubject() : nullptr);
    return subject && AskUtility(&ITextUtility::IsOverset, subject.get());
}

// Selection, deletion and grouping

ResultCode KYT_PageItemUtils::SelectItems(const UIDList& items)
{
    const InterfacePtr selection(AskUtility(&ISelectionUtility::QueryCurrentSelection));
    if (!selection)
        return kFailure;
    // Unlike SelectItem, this does not deselect beforehand.
    selection->Select(items, /*option1=*/0, /*option2=*/1);
    return kSuccess;
}

// Clears the selection and then selects the one item. The mode flag only changes the second option
// passed to Select.
ResultCode KYT_PageItemUtils::SelectItem(const UIDRef& item, Bool16 modeFlag)
{
    if (item == UIDRef::gNull)
        return kFailure;
    const auto selection = AdoptAs<IItemSelection>(
        AskUtility(&ISelectionUtility::QuerySelection, IItemSelection::kIID, /*context=*/nullptr));
    if (!selection)
        return kFailure;
    // Deselecting happens after the checks, so a call that fails leaves the present selection as
    // it is.
    selection->DeselectAll();
    selection->Select(UIDList(item), /*option1=*/0, /*option2=*/modeFlag ? 2 : 0);
    return kSuccess;
}

// The pending error is tested before the empty list, so even an empty list fails while an error
// stands. Otherwise having nothing to delete is a success.
ResultCode KYT_PageItemUtils::DeleteItems(const UIDList& items)
{
    if (GlobalErrorPending())
        return kFailure;
    if (items.IsEmpty())
        return kSuccess;
    return OrGlobalError(RunCommand(kDeleteItemsCmdBoss, items));
}

ResultCode KYT_PageItemUtils::DeleteItem(const UIDRef& item)
{
    return item != UIDRef::gNull ? DeleteItems(UIDList(item)) : kFailure;
}

// Both items must be in the same database, since the command receives them in one list that has a
// single database. The first item stays first in that list.
ResultCode KYT_PageItemUtils::GroupItems(const UIDRef& first, const UIDRef& second)
{
    if (first == UIDRef::gNull || second == UIDRef::gNull || first.GetDataBase() != second.GetDataBase()
        || GlobalErrorPending())
        return kFailure;
    const auto command = NewCommand(kGroupCmdBoss);
    const auto data = Query<IGroupData>(command);
    if (!data)
        return kFailure;
    // The list is handed over as a unique_ptr, so the command's data owns it from here on.
    data->TakeItems(
        std::make_unique<UIDList>(first.GetDataBase(), K2Vector<UID>{first.GetUID(), second.GetUID()}));
    return OrGlobalError(RunCommand(command));
}

ResultCode KYT_PageItemUtils::UngroupItem(const UIDRef& group)
{
    if (group == UIDRef::gNull || GlobalErrorPending())
        return kFailure;
    return OrGlobalError(RunCommand(kUngroupCmdBoss, UIDList(group)));
}

// Children

Bool16 KYT_PageItemUtils::GetChildItems(const UIDRef& item, UIDList& children)
{
    return AppendChildren(item, Query<IItemHierarchy>(item).get(), /*filter=*/nullptr, children);
}

Bool16 KYT_PageItemUtils::GetGraphicFrameChildren(const UIDRef& item, UIDList& children)
{
    return AppendChildren(item, Query<IItemHierarchy>(item).get(), &I_KYT_PageItemUtils::IsGraphicFrame,
                          children);
}

Bool16 KYT_PageItemUtils::GetTextFrameChildren(const UIDRef& item, UIDList& children)
{
    const auto hierarchy = Query<IItemHierarchy>(item);
    // Also asks for frame data, which the graphic-frame variant does not.
    return Query<IFrameData>(hierarchy)
           && AppendChildren(item, hierarchy.get(), &I_KYT_PageItemUtils::IsTextFrame, children);
}

// Appends the direct children that pass the filter, or all of them when the filter is null. An
// item with fewer than two children gives false and adds nothing. Entries already in the list are
// kept, and the result tells whether the list holds anything at the end.
bool KYT_PageItemUtils::AppendChildren(const UIDRef& item, const IItemHierarchy* hierarchy, ItemTest filter,
                                       UIDList& children)
{
    const int32_t count = hierarchy ? hierarchy->CountChildren() : 0;
    if (count <= 1)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const UIDRef child = item.WithUID(hierarchy->GetChildAt(i));
        // The filter is a member of the interface called on this object, so an overriding type
        // test takes effect here.
        if (!filter || (this->*filter)(child))
            children.Append(UIDList(child));
    }
    return !children.IsEmpty();
}

// Looks at direct children only, so a grandchild gives false. A single child does count, in
// contrast to AppendChildren.
Bool16 KYT_PageItemUtils::IsChildOf(const UIDRef& parent, const UIDRef& item)
{
    const auto hierarchy = Query<IItemHierarchy>(parent);
    const int32_t count = hierarchy ? hierarchy->CountChildren() : 0;
    for (int32_t i = 0; i < count; ++i) {
        if (parent.WithUID(hierarchy->GetChildAt(i)) == item)
            return true;
    }
    return false;
}

// Creating frames

UIDRef KYT_PageItemUtils::CreateFrameOnSpread(const UIDRef& document, int32_t spreadIndex,
                                              const PMPoint& topLeft, Fixed16 width, Fixed16 height)
{
    // Lives until the method returns, so that making the rectangle and running the follow-up
    // command both fall inside the sequence.
    const ScopedSequence sequence;
    if (!sequence)
        return UIDRef::gNull;
    const auto root = Query<IDocumentRoot>(document);
    if (!root)
        return UIDRef::gNull;
    const InterfacePtr layer(AskUtility(&ILayerUtility::QueryCurrentLayer, root.get()));
    if (!layer)
        return UIDRef::gNull;

    const auto spreads = Query<IDocumentSpreads>(root);
    const InterfacePtr spreadObject(spreads ? spreads->QuerySpreadObjectAt(spreadIndex) : nullptr);
    const auto spread = Query<ILayoutSpread>(spreadObject);
    // The frame goes where the current layer and the requested spread meet; without such a spread
    // layer there is no parent to draw in.
    const InterfacePtr spreadLayer(spread ? spread->QuerySpreadLayer(layer.get(), nullptr, /*option=*/0)
                                          : nullptr);
    if (!spreadLayer)
        return UIDRef::gNull;

    const UIDRef frame =
        AskUtility(&IPathUtility::MakeRectangle, GetUIDRef(spreadLayer.get()), RectAt(topLeft, width, height),
                   /*option1=*/2, /*option2=*/1, /*option3=*/0);
    if (frame == UIDRef::gNull || GlobalErrorPending())
        return frame;
    // A failed follow-up command makes the whole call report UIDRef::gNull, although the rectangle
    // had been made.
    return ApplyConvertCommand(UIDList(frame)) == kSuccess ? frame : UIDRef::gNull;
}

ResultCode KYT_PageItemUtils::ApplyConvertCommand(const UIDList& items)
{
    return RunCommand(kNewFrameFollowUpCmdBoss, items);
}

// Reads topLeft in the coordinates of the spread layer, because CreateTextFrameInParent converts
// the rectangle from its parent's. A spread layer that was not found is left for that method to
// reject.
UIDRef KYT_PageItemUtils::CreateTextFrameOnSpread(const UIDRef& document, int32_t spreadIndex,
                                                  const PMPoint& topLeft, Fixed16 width, Fixed16 height)
{
    const auto root = Query<IDocumentRoot>(document);
    const auto spreads = Query<IDocumentSpreads>(root);
    if (!spreads)
        return UIDRef::gNull;
    const UIDRef spread(GetDataBase(root.get()), spreads->GetSpreadAt(spreadIndex));
    return CreateTextFrameInParent(FindSpreadLayer(*root, spread, /*option=*/0),
                                   RectAt(topLeft, width, height),
                                   /*columnCount=*/0, /*optionFlag=*/0, /*secondResult=*/nullptr);
}

// Prefers the current layer and falls back to the one at index 0 when there is none. A missing
// layer utility is a failure and does not lead to the fallback.
UIDRef KYT_PageItemUtils::FindSpreadLayer(const IDocumentRoot& document, const UIDRef& spreadRef,
                                          Bool16 option)
{
    const auto spread = Query<ILayoutSpread>(spreadRef);
    if (!spread)
        return UIDRef::gNull;

    InterfacePtr<ILayer> layer;
    if (const auto utility = QueryUtility<ILayerUtility>())
        layer = InterfacePtr(utility->QueryCurrentLayer(&document));
    else
        return UIDRef::gNull;
    if (!layer) {
        if (const auto layers = Query<IDocumentLayers>(&document))
            layer = Query<ILayer>(layers->GetLayerRefAt(0));
    }
    if (!layer)
        return UIDRef::gNull;

    int32_t unused = 0;
    const InterfacePtr spreadLayer(spread->QuerySpreadLayer(layer.get(), &unused, option));
    return spreadLayer ? GetUIDRef(spreadLayer.get()) : UIDRef::gNull;
}

// The new frame becomes a sibling of the item and starts at the item's top left corner.
UIDRef KYT_PageItemUtils::CreateTextFrameAtItem(const UIDRef& document, const UIDRef& item, Fixed16 width,
                                                Fixed16 height)
{
    if (document == UIDRef::gNull)
        return UIDRef::gNull;
    const auto geometry = Query<IItemGeometry>(item);
    if (!geometry)
        return UIDRef::gNull;
    const auto hierarchy = Query<IItemHierarchy>(item);
    if (!hierarchy)
        return UIDRef::gNull;

    // Only the corner is taken from the item; the size is the caller's. With a corner at 10, 20
    // and a size of 100 by 50 the rectangle ends at 110, 70, still in the item's own coordinates,
    // and the next line converts it to the parent's.
    PMRect bounds = RectAt(GetItemBounds(*geometry, BoundsKind::kSize).LeftTop(), width, height);
    TransformInnerRectToParent(geometry.get(), &bounds);
    return CreateTextFrameInParent(item.WithUID(hierarchy->GetParent()), bounds, /*columnCount=*/0,
                                   /*optionFlag=*/0,
                                   /*secondResult=*/nullptr);
}

// Shared last step of text frame creation. It takes bounds in the parent's coordinates, sets up
// the creation command with the text frame preferences, runs it and returns the first item. A
// parent without a transform gives UIDRef::gNull.
UIDRef KYT_PageItemUtils::CreateTextFrameInParent(const UIDRef& parent, const PMRect& bounds,
                                                  int32_t columnCount, Bool16 optionFlag,
                                                  UIDRef* secondResult)
{
    const auto transform = Query<IItemTransform>(parent);
    if (!transform)
        return UIDRef::gNull;
    // The command data takes pasteboard points, so the two opposite corners are converted one by
    // one.
    K2Vector<PMPoint> corners{bounds.LeftTop(), bounds.RightBottom()};
    for (PMPoint& corner : corners)
        TransformParentPointToPasteboard(transform.get(), &corner);

    const auto command = NewCommand(kCreateTextFrameCmdBoss);
    if (!SetData<INewItemData>(command, parent.GetDataBase(), kTextFrameBoss, parent.GetUID(), corners))
        return UIDRef::gNull;
    const auto options = Query<ITextFrameCreationOptions>(command);
    if (!options)
        return UIDRef::gNull;
    // Any flag value other than 1 is passed on as 0.
    options->SetOption(optionFlag == 1 ? 1 : 0);

    const auto settings = Query<ITextFrameSettings>(command);
    if (!settings)
        return UIDRef::gNull;
    // Preferences are optional: without them the command keeps its own settings.
    const auto preferences = QueryPreferences<ITextFramePreferences>(parent);
    if (preferences)
        settings->TakeOver(preferences.get());
    const auto furtherPreferences = Query<IFurtherTextFramePreferences>(preferences);
    if (furtherPreferences)
        settings->TakeOverFurther(furtherPreferences.get());
    // Has to follow the preferences, which would otherwise be applied on top of the caller's
    // count. Zero or less leaves the count unchanged.
    if (columnCount > 0)
        settings->SetColumnCount(columnCount);

    if (RunCommand(command) != kSuccess)
        return UIDRef::gNull;
    const UIDRef frame = FirstItem(*command);
    // The second result is read from the command's options, so it can be fetched only after the
    // run, and it is written only when a frame was made.
    if (frame != UIDRef::gNull && secondResult)
        *secondResult = parent.WithUID(options->GetSecondResult());
    return frame;
}

// Sizes and fitting

PMRect KYT_PageItemUtils::GetItemBounds(const IItemGeometry& geometry, BoundsKind kind)
{
    // Any kind other than kSize gives the hit bounds.
    return kind == BoundsKind::kSize ? geometry.GetSizeBounds() : geometry.GetHitBounds();
}

Bool16 KYT_PageItemUtils::GetItemSize(const UIDRef& item, Fixed16& width, Fixed16& height)
{
    if (item == UIDRef::gNull)
        return false;
    // From here on a failure leaves both sizes at zero; a null item has already returned without
    // touching them.
    width = height = 0;
    const auto geometry = Query<IItemGeometry>(item);
    if (!geometry)
        return false;

    const PMRect bounds = GetItemBounds(*geometry, BoundsKind::kSize);
    // Both sides are converted before either is written, so the caller never gets one new size
    // beside a zero for the other.
    const std::optional<Fixed16> across = RealToFixed16(Extent(bounds.left, bounds.right));
    const std::optional<Fixed16> down = RealToFixed16(Extent(bounds.top, bounds.bottom));
    if (!across || !down)
        return false;
    width = *across;
    height = *down;
    return true;
}

Bool16 KYT_PageItemUtils::ResizeItem(const UIDRef& item, Fixed16 width, Fixed16 height)
{
    // An item without geometry is refused before a command is made.
    if (item == UIDRef::gNull || GlobalErrorPending() || !Query<IItemGeometry>(item))
        return false;
    const auto command = NewCommand(kResizeCmdBoss, UIDList(item));
    const ResizeValue size{
        .width = Fixed16ToReal(width), .height = Fixed16ToReal(height), .option5 = 1, .option6 = 2};
    // The command runs only if its data could be set, and the call is true only if both succeed.
    return SetData<IResizeData>(command, /*option1=*/1, /*option2=*/1, ReferencePoint(1, PMPoint()), size,
                                /*option3=*/0)
           && OrGlobalError(RunCommand(command)) == kSuccess;
}

ResultCode KYT_PageItemUtils::ApplyFrameFitting(const UIDRef& frame)
{
    if (frame == UIDRef::gNull || GlobalErrorPending())
        return kFailure;
    return OrGlobalError(RunCommand(kFrameFittingCmdBoss, UIDList(frame)));
}

// Fits what the frame holds, so the command receives the content's UID and not the frame's.
ResultCode KYT_PageItemUtils::ApplyContentFitting(const UIDRef& frame)
{
    if (frame == UIDRef::gNull || GlobalErrorPending())
        return kFailure;
    const auto command = NewCommand(kContentFittingCmdBoss);
    if (!command)
        return kFailure;
    UIDList items(frame.GetDataBase());
    if (const auto content = QueryFrameContent(frame))
        items.Append(GetUID(content.get()));
    command->SetItems(items);
    return OrGlobalError(RunCommand(command));
}

// Looks for valid content on the frame itself and then on its child, but only when there is
// exactly one. With two or more children it would be unclear whose content is meant, so the result
// is nil.
InterfacePtr<IFrameContent> KYT_PageItemUtils::QueryFrameContent(const UIDRef& frame)
{
    if (auto own = Query<IFrameContent>(frame); HasContent(own))
        return own;
    const auto hierarchy = Query<IItemHierarchy>(frame);
    if (!hierarchy || hierarchy->CountChildren() != 1)
        return {};
    if (auto child = Query<IFrameContent>(frame.WithUID(hierarchy->GetChildAt(0))); HasContent(child))
        return child;
    return {};
}

// Finding frames by point

Bool16 KYT_PageItemUtils::FindGraphicFrameAtPoint(const UIDRef& document, int32_t spreadIndex,
                                                  const PMPoint& point, UIDRef& found)
{
    return FindFrameAtPoint(document, spreadIndex, point, &I_KYT_PageItemUtils::IsGraphicFrame,
                            &I_KYT_PageItemUtils::GetGraphicFrameChildren, found);
}

Bool16 KYT_PageItemUtils::FindTextFrameAtPoint(const UIDRef& document, int32_t spreadIndex,
                                               const PMPoint& point, UIDRef& found)
{
    return FindFrameAtPoint(document, spreadIndex, point, &I_KYT_PageItemUtils::IsTextFrame,
                            &I_KYT_PageItemUtils::GetTextFrameChildren, found);
}

// Shared search behind both finders, which differ only in the type test and the child list they
// pass in. Candidates are tried in the order of the spread's pages, and the first hit ends the
// search. When nothing is hit, found is set to UIDRef::gNull.
bool KYT_PageItemUtils::FindFrameAtPoint(const UIDRef& document, int32_t spreadIndex, const PMPoint& point,
                                         ItemTest isFrame, ChildList listFrames, UIDRef& found)
{
    if (document == UIDRef::gNull)
        return false;
    const auto isHit = [&](const UIDRef& item) { return (this->*isFrame)(item) && Contains(item, point); };

    const auto hitIn = [&](const UIDRef& item) {
        if (IsMultiChildItem(item)) {
            // A point outside the whole item rules out its children without testing them.
            if (!Contains(item, point))
                return UIDRef::gNull;
            UIDList children(item.GetDataBase());
            const int32_t count = (this->*listFrames)(item, children) ? children.Length() : 0;
            // Goes backwards, so the last of several overlapping children wins: if the second and
            // third of three contain the point, the third is returned.
            for (int32_t i = count - 1; i >= 0; --i) {
                if (isHit(children.GetRef(i)))
                    return children.GetRef(i);
            }
        }
        // Also reached by an item with several children when none of them is hit, since that item
        // may itself be a frame of the wanted type.
        return isHit(item) ? item : UIDRef::gNull;
    };

    const UIDList candidates = ItemsOnSpread(document, spreadIndex);
    found = UIDRef::gNull;
    for (int32_t i = 0; i < candidates.Length() && found == UIDRef::gNull; ++i)
        found = hitIn(candidates.GetRef(i));
    return found != UIDRef::gNull;
}

}  // namespace utilvane
