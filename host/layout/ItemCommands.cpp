#include "host/layout/ItemCommands.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"

namespace minihost {
namespace {

/// Whether `items` may be put that many levels below a spread.
bool FitsAt(int32_t depth, const UIDList& items)
{
    return depth + HeightOf(Database::Of(items.GetDataBase())->Content(), items.UIDs())
           <= Document::kDeepestNesting;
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
    if (!from || !to || !FitsAt(DepthOf(to->Content(), data.parent.GetUID()) + 1, *data.items))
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
    std::vector<UID>& order = document.items.at(document.ItemAt(item).parent).children;
    std::erase(order, item);
    order.insert(std::ranges::find(order, sibling), item);
}

/// The items must have one parent. The group takes the place of the foremost, and they keep their order.
ResultCode GroupItems(Command& command)
{
    const auto& items = command.Data<GroupData>().items;
    Database* const database = items ? Database::OfItems(*items, &Item::IsPageItem) : nullptr;
    if (!database)
        return kBadInput;
    const UID parent = database->Content().ItemAt(items->UIDs().front()).parent;
    std::vector<UID> members = database->Content().ItemAt(parent).children;
    std::erase_if(members, [&](UID sibling) { return std::ranges::count(items->UIDs(), sibling) == 0; });
    if (std::ssize(members) != items->Length() || !FitsAt(DepthOf(database->Content(), parent) + 2, *items))
        return kBadInput;

    Document& document = database->Edit();
    const UID group = AddItem(document, parent, {Group{}});
    MoveBehind(document, group, members.back());
    for (const UID member : members)
        Reparent(document, member, group);
    return kSuccess;
}

void Dissolve(Document& document, UID uid)
{
    const Item group = document.ItemAt(uid);
    for (const UID member : group.children) {
        Transform& transform = document.items.at(member).transform;
        transform = transform.Then(group.transform);
        Reparent(document, member, group.parent);
        MoveBehind(document, member, uid);
    }
    RemoveItem(document, uid);
}

ResultCode Ungroup(Command& command)
{
    return ChangeEach(command.Items(), &Item::Is<Group>, Dissolve);
}

/// A frame's picture stays as it is; a group's members are scaled.
ResultCode Resize(Command& command)
{
    const ResizeValue& size = command.Data<ResizeData>().size;
    const UIDRef target = command.OnlyItem();
    Database* const database = Database::OfItems(UIDList(target), &Item::IsPageItemOrPicture);
    if (!database || !HasArea({0, 0, size.width, size.height}))
        return kBadInput;
    const PMRect old = BoundsOf(database->Content(), target.GetUID());
    if (database->Content().As<Group>(target.GetUID()) && !HasArea(old))
        return kBadInput;

    Document& document = database->Edit();
    Item& item = document.items.at(target.GetUID());
    if (!item.Is<Group>()) {
        item.bounds.SetWidth(size.width);
        item.bounds.SetHeight(size.height);
        return kSuccess;
    }
    const Transform scale = Transform{.dx = -old.left, .dy = -old.top}.Then(
        {.xx = size.width / old.Width(), .yy = size.height / old.Height(), .dx = old.left, .dy = old.top});
    for (const UID member : item.children) {
        Transform& transform = document.items.at(member).transform;
        transform = transform.Then(scale);
    }
    return kSuccess;
}

ResultCode FitFrames(Command& command)
{
    const auto hasPicture = [](const Item& item) { return item.Is<Rectangle>() && !item.children.empty(); };
    return ChangeEach(command.Items(), hasPicture, [](Document& document, UID frame) {
        const Item& picture = document.ItemAt(PictureIn(document, frame));
        document.items.at(frame).bounds = picture.transform.Apply(picture.bounds);
    });
}

ResultCode FitContents(Command& command)
{
    const auto isPlaced = [](const Item& item) { return item.Is<Picture>() && item.parent != kInvalidUID; };
    return ChangeEach(command.Items(), isPlaced, [](Document& document, UID uid) {
        Item& picture = document.items.at(uid);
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

    UID GetSecondResult() const override { return story; }
    void SetOption(int32_t) override {}

    UID story;
};

struct TextFrameSettings : Facet<ITextFrameSettings> {
    using Facet::Facet;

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
    if (!bounds || data.itemClass != kTextFrameBoss || !columns.IsValid())
        return kBadInput;

    Document& document = Database::Of(data.parent.GetDataBase())->Edit();
    const UID frame = AddTextFrame(document, data.parent.GetUID(), *bounds, columns);
    command.Data<TextFrameCreationOptions>().story = document.As<TextFrame>(frame)->story;
    command.SetItems(UIDList(data.parent.WithUID(frame)));
    return kSuccess;
}

}  // namespace

void InstallItemCommands(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kCopyOptionsBoss, Facets<Facet<ICopyOptions>>());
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
