/*
 * Deletes, copies, groups, resizes and fits page items, and creates text frames. A command takes
 * its items and data from the `Command`, checks them against the content, and then changes the
 * document through `Edit` or through `ChangeItems` and `ChangeEach`. Limits on nesting and on the
 * number of objects are checked before the first edit, because the functions undo nothing
 * themselves. Copies and new text frames go back to the caller through `SetItems`.
 */
#include "host/layout/ItemCommands.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"

namespace minihost {
namespace {

/// Whether `items` may be put that many levels below a spread.
bool FitsAt(int32_t depth, const UIDList& items)
{
    // Adds the levels inside the items to the depth where their top will be. The list must belong
    // to a database, which callers make sure of with `OfItems` first.
    return depth + HeightOf(Database::Of(items.GetDataBase())->Content(), items.UIDs()) <= kDeepestNesting;
}

ResultCode DeleteItems(Command& command)
{
    return ChangeEach(command.Items(), &Item::IsPageItemOrPicture, RemoveItem);
}

ResultCode MakeGraphicFrames(Command& command)
{
    return ChangeItems(command.Items(), &Item::Is<Rectangle>,
                       [](Item& item) { item.kind = Rectangle{.isGraphicFrame = true}; });
}

struct CopyData : Facet<ICopyData> {
    using Facet::Facet;

    // Takes over the list, so it lives as long as this data.
    void Set(ICommand*, std::unique_ptr<UIDList> givenItems, const UIDRef& givenParent,
             ICopyOptions*) override
    {
        items = std::move(givenItems);
        parent = givenParent;
    }

    std::unique_ptr<UIDList> items;
    UIDRef parent;
};

/// A copy has the same coordinates in its parent as the original has in its own.
ResultCode CopyItems(Command& command)
{
    const auto& data = command.Data<CopyData>();
    const Database* const from = data.items ? Database::OfItems(*data.items, &Item::IsPageItem) : nullptr;
    Database* const to = Database::OfItems(UIDList(data.parent), &Item::HoldsPageItems);
    // The copies go one level below the parent: for a parent at depth 2, `FitsAt` gets 3. A
    // missing list has made `from` null, so the test of `from` must stay ahead of `*data.items`.
    if (!from || !to || !FitsAt(DepthOf(to->Content(), data.parent.GetUID()) + 1, *data.items))
        return kBadInput;
    // Between two documents the styles may have to be copied as well, so all of them are counted.
    // With 10 objects and 4 styles there must be room for 14, even if fewer are added in the end.
    const int64_t newStyles = from != to ? std::ssize(from->Content().styles) : 0;  // At the most.
    if (!to->Content().HasRoomFor(CountCopiedObjects(from->Content(), data.items->UIDs()) + newStyles))
        return kBadInput;

    UIDList copies(to);
    for (const UID item : data.items->UIDs())
        copies.Append(CopyItem(from->Content(), item, to->Edit(), data.parent.GetUID()));
    command.SetItems(copies);
    return kSuccess;
}

struct GroupData : Facet<IGroupData> {
    using Facet::Facet;

    void TakeItems(std::unique_ptr<UIDList> given) override { items = std::move(given); }

    std::unique_ptr<UIDList> items;
};

/// Moves an item to just behind one of its siblings.
void MoveBehind(Document& document, UID item, UID sibling)
{
    // Children are listed from back to front, so a place before the sibling is a place behind it:
    // moving g behind a turns {a, b, g} into {g, a, b}. The sibling is searched for after the
    // erasure, which shifts positions. Both must have the same parent, or the item ends up at the
    // front.
    std::vector<UID>& order = document.items.at(document.ItemAt(item).parent).children;
    std::erase(order, item);
    order.insert(std::ranges::find(order, sibling), item);
}

/// The items must have one parent. The group takes the place of the foremost, and they keep their order.
ResultCode GroupItems(Command& command)
{
    const auto& items = command.Data<GroupData>().items;
    Database* const database = items ? Database::OfItems(*items, &Item::IsPageItem) : nullptr;
    if (!database || !database->Content().HasRoomFor(1))
        return kBadInput;
    const UID parent = database->Content().ItemAt(items->UIDs().front()).parent;
    // Starts from the parent's children and not from the request, because they are in stacking
    // order.
    std::vector<UID> members = database->Content().ItemAt(parent).children;
    std::erase_if(members, [&](UID sibling) { return std::ranges::count(items->UIDs(), sibling) == 0; });
    // Fewer members than items means that an item has another parent or is listed twice: {a, a}
    // finds one member for a length of 2. The depth grows by 2 because the group goes one level
    // below the parent, and its members go below the group.
    if (std::ssize(members) != items->Length() || !FitsAt(DepthOf(database->Content(), parent) + 2, *items))
        return kBadInput;

    Document& document = database->Edit();
    const UID group = AddItem(document, parent, {Group{}});
    // Must happen while the foremost member is still a child of the parent, as it marks the place
    // for the group.
    MoveBehind(document, group, members.back());
    for (const UID member : members)
        Reparent(document, member, group);
    return kSuccess;
}

/// Follows the transform of each member of a group by `next`, unless that takes one beyond the limits.
bool TransformMembers(Database& database, const Item& group, const Transform& next)
{
    const auto changed = [&](UID member) { return database.Content().ItemAt(member).transform.Then(next); };
    // All members are tested before the first one is written, so a refusal leaves the whole group
    // unchanged.
    if (!std::ranges::all_of(group.children, [&](UID member) { return IsWorkable(changed(member)); }))
        return false;
    for (const UID member : group.children)
        database.Edit().items.at(member).transform = changed(member);
    return true;
}

/// Takes one group.
ResultCode Ungroup(Command& command)
{
    const UID uid = command.OnlyItem().GetUID();
    Database* const database = Database::Of(command.OnlyItem(), kGroupBoss);
    if (!database)
        return kBadInput;
    // A copy, because the loop below takes members out of the stored group while it goes through
    // this list.
    const Item group = database->Content().ItemAt(uid);
    // The members take over the group's transform, so they stay in place when it is gone: a member
    // with dx 10 in a group with dx 100 gets dx 110.
    if (!TransformMembers(*database, group, group.transform))
        return kBadInput;

    Document& document = database->Edit();
    // Each member goes just behind the group and so in front of the one before it. With a and b in
    // G, {x, G} becomes {x, a, G} and then {x, a, b, G}.
    for (const UID member : group.children) {
        Reparent(document, member, group.parent);
        MoveBehind(document, member, uid);
    }
    // The group goes last, since it marks the place for the members, and by now they have another
    // parent.
    RemoveItem(document, uid);
    return kSuccess;
}

/// A frame's picture stays as it is; a group's members are scaled.
ResultCode Resize(Command& command)
{
    const ResizeValue& size = command.Data<ResizeData>().size;
    const UID uid = command.OnlyItem().GetUID();
    Database* const database = Database::OfItems(UIDList(command.OnlyItem()), &Item::IsPageItemOrPicture);
    if (!database)
        return kBadInput;
    const PMRect old = BoundsOf(database->Content(), uid);
    // The left-top corner stays: left 10 and width 50 put the right edge at 60.
    const PMRect resized{old.left, old.top, old.left + size.width, old.top + size.height};
    if (!HasArea(resized))
        return kBadInput;

    const Item& item = database->Content().ItemAt(uid);
    if (!item.Is<Group>()) {
        database->Edit().items.at(uid).bounds = resized;
        return kSuccess;
    }
    // Keeps a group without width or height away from the divisions below.
    if (!HasArea(old))
        return kBadInput;
    // Moves the old corner to the origin, scales there and moves back, which keeps that corner in
    // place. With left 10 and a width going from 100 to 50, a point at 110 goes to 100, then 50,
    // then 60.
    const Transform scale = Transform{.dx = -old.left, .dy = -old.top}.Then(
        {.xx = size.width / old.Width(), .yy = size.height / old.Height(), .dx = old.left, .dy = old.top});
    return TransformMembers(*database, item, scale) ? kSuccess : kBadInput;
}

ResultCode FitFrames(Command& command)
{
    const UIDList frames = command.Items();
    const Document& document = ContentOf({frames.GetDataBase(), Document::kRoot});
    // The picture's bounds in the coordinates of the frame: 0, 0, 200, 100 with dx 50 and dy 80
    // become 50, 80, 250, 180.
    const auto fitted = [&](const Item& frame) {
        const Item& picture = document.ItemAt(frame.children.front());
        return picture.transform.Apply(picture.bounds);
    };
    const auto canFit = [&](const Item& item) {
        // The test for children must come before `fitted`, which reads the first one.
        return item.Is<Rectangle>() && !item.children.empty() && IsWorkable(fitted(item));
    };
    return ChangeItems(frames, canFit, [&](Item& frame) { frame.bounds = fitted(frame); });
}

ResultCode FitContents(Command& command)
{
    // A loose picture has no frame to take bounds from.
    const auto isPlaced = [](const Item& item) { return item.Is<Picture>() && item.parent != kInvalidUID; };
    return ChangeEach(command.Items(), isPlaced, [](Document& document, UID uid) {
        Item& picture = document.items.at(uid);
        // Without a transform the picture's coordinates are those of the frame, so equal bounds
        // make the two coincide. The picture's proportions are not kept.
        picture.bounds = document.ItemAt(picture.parent).bounds;
        picture.transform = {};
    });
}

struct NewItemData : Facet<INewItemData> {
    using Facet::Facet;

    void Set(IDataBase* database, ClassID givenClass, UID givenParent,
             const K2Vector<PMPoint>& givenCorners) override
    {
        itemClass = givenClass;
        parent = {database, givenParent};
        corners = givenCorners;
    }

    ClassID itemClass;
    UIDRef parent;
    K2Vector<PMPoint> corners;
};

struct TextFrameCreationOptions : Facet<ITextFrameCreationOptions> {
    using Facet::Facet;

    // Filled in by `CreateTextFrame`, so it has a meaning only after the command has run.
    UID GetSecondResult() const override { return story; }
    void SetOption(int32_t) override {}

    UID story;
};

struct TextFrameSettings : Facet<ITextFrameSettings> {
    using Facet::Facet;

    // Overwrites all the columns, so `SetColumnCount` has to come after it to have an effect.
    void TakeOver(const ITextFramePreferences* preferences) override
    {
        columns = ContentOf(GetUIDRef(preferences)).preferences.textFrameColumns;
    }

    /// The stand-in has no further preferences.
    void TakeOverFurther(const IFurtherTextFramePreferences*) override {}
    void SetColumnCount(int32_t count) override { columns.count = count; }

    Columns columns;
};

ResultCode CreateTextFrame(Command& command)
{
    const auto& data = command.Data<NewItemData>();
    const Columns& columns = command.Data<TextFrameSettings>().columns;
    const std::optional<PMRect> bounds =
        BoundsBetween(ContentOf(data.parent), data.parent.GetUID(), data.corners);
    // The columns must be valid before the objects for them are counted.
    if (!bounds || data.itemClass != kTextFrameBoss || !columns.IsValid()
        || !ContentOf(data.parent).HasRoomFor(CountTextFrameObjects(columns)))
        return kBadInput;

    Document& document = Database::Of(data.parent.GetDataBase())->Edit();
    const UID frame = AddTextFrame(document, data.parent.GetUID(), *bounds, columns);
    // The command has two results: the frame goes out through `SetItems`, and its story through
    // these options.
    command.Data<TextFrameCreationOptions>().story = document.As<TextFrame>(frame)->story;
    command.SetItems(UIDList(data.parent.WithUID(frame)));
    return kSuccess;
}

}  // namespace

void InstallItemCommands(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kCopyOptionsBoss, Facets<Facet<ICopyOptions>>());
    // Plain facets are enough, because `TakeOver` uses the preferences only to find the document
    // that they belong to.
    catalogue.Bind(kWorkspaceBoss,
                   Facets<Facet<ITextFramePreferences>, Facet<IFurtherTextFramePreferences>>());
    host.commands.Define({
        {kDeleteItemsCmdBoss, {}, DeleteItems},
        {kNewFrameFollowUpCmdBoss, {}, MakeGraphicFrames},
        {kCopyItemsCmdBoss, Facets<CopyData>(), CopyItems},
        {kGroupCmdBoss, Facets<GroupData>(), GroupItems},
        {kUngroupCmdBoss, {}, Ungroup},
        {kResizeCmdBoss, Facets<ResizeData>(), Resize},
        {kFrameFittingCmdBoss, {}, FitFrames},
        {kContentFittingCmdBoss, {}, FitContents},
        {kCreateTextFrameCmdBoss, Facets<NewItemData, TextFrameCreationOptions, TextFrameSettings>(),
         CreateTextFrame},
    });
}

}  // namespace minihost
