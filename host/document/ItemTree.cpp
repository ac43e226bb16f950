/*
 * Builds, changes, copies and measures the tree of a document's items. Each link in the tree is
 * stored twice, as the child's `parent` and in the parent's `children`, and `Reparent` changes
 * both sides together. Additions and copies store an item first and link it afterwards; removals
 * unlink the top item first and then erase the subtree with its stories and links.
 */
#include "host/document/ItemTree.h"

namespace minihost {
namespace {

// Erases a subtree without touching the list of children above it, so the caller must unlink `uid`
// first. `uid` must be in the map, since `mapped` needs a node that was found.
void RemoveDetached(Document& document, UID uid)
{
    const Item item = std::move(document.items.extract(uid).mapped());
    for (const UID child : item.children)
        RemoveDetached(document, child);

    if (const auto* frame = std::get_if<TextFrame>(&item.kind))
        document.stories.erase(frame->story);
    if (item.Is<Picture>()) {
        // The item has already left the map, so the search meets only the remaining items, and a
        // shared link goes with the last picture that uses it.
        const auto sharesLink = [&](const auto& other) { return other.second.kind == item.kind; };
        if (std::ranges::none_of(document.items, sharesLink))
            document.links.erase(std::get<Picture>(item.kind).link);
    }
}

UID CopyStyle(const Document& from, UID style, Document& to)
{
    return &from == &to || style == kInvalidUID ? style : EnsureStyle(to, from.styles.at(style));
}

UID CopyStory(const Document& from, UID uid, Document& to, UID frame)
{
    Story story = from.stories.at(uid);
    story.frame = frame;
    story.paragraphStyles.Update(0, story.Length(), [&](UID& style) { style = CopyStyle(from, style, to); });
    story.formats.Update(0, story.Length(),
                         [&](CharacterFormat& format) { format.style = CopyStyle(from, format.style, to); });
    return to.Add(&Document::stories, std::move(story));
}

PMRect AroundChildren(const Document& document, const std::vector<UID>& children)
{
    std::optional<PMRect> all;
    for (const UID child : children) {
        const PMRect bounds = document.ItemAt(child).transform.Apply(BoundsOf(document, child));
        all = Union(all.value_or(bounds), bounds);
    }
    return all.value_or(PMRect());
}

}  // namespace

UID AddItem(Document& document, UID parent, Item item)
{
    if (item.IsPageItem() && item.objectStyle == kInvalidUID)
        item.objectStyle = document.preferences.objectStyle;
    const UID uid = document.Add(&Document::items, std::move(item));
    // `Reparent` writes to the stored item, so this has to follow `Add`.
    Reparent(document, uid, parent);
    return uid;
}

UID AddTextFrame(Document& document, UID parent, const PMRect& bounds, const Columns& columns)
{
    // Story and frame name each other, so the story's UID is drawn before either is stored.
    const UID story = document.NewUID();
    const UID frame = AddItem(document, parent, {TextFrame{story, columns.gutter}, bounds});
    const UID columnSet = AddItem(document, frame, {ColumnSet{}});
    for (int32_t i = 0; i < columns.count; ++i)
        AddItem(document, columnSet, {Column{}});

    // Even an empty story holds the final character, so its length is 1 and each run list is one
    // run that ends at 1.
    document.stories[story] = {
        .frame = frame,
        .text = {Story::kFinalCharacter},
        .paragraphStyles = {{{.end = 1, .value = document.preferences.paragraphStyle}}},
        .formats = {{{.end = 1, .value = {document.preferences.characterStyle}}}},
    };
    return frame;
}

int64_t CountTextFrameObjects(const Columns& columns)
{
    constexpr int64_t kStoryFrameAndColumnSet = 3;
    return kStoryFrameAndColumnSet + columns.count;
}

void Reparent(Document& document, UID item, UID parent)
{
    // Sets the new parent and yields the old one in one step. An item that returns to the same
    // parent leaves the list and is appended again, which brings it to the front.
    if (Item* const before = Find(document.items, std::exchange(document.items.at(item).parent, parent)))
        std::erase(before->children, item);
    if (Item* const after = Find(document.items, parent))
        after->children.push_back(item);
}

void RemoveItem(Document& document, UID item)
{
    if (!document.items.contains(item))
        return;
    const UID parent = document.ItemAt(item).parent;
    Reparent(document, item, kInvalidUID);
    RemoveDetached(document, item);
    // Nested groups go one after the other: if the item was all that group B held, and B all that
    // group A held, both are removed.
    if (document.As<Group>(parent) && document.ItemAt(parent).children.empty())
        RemoveItem(document, parent);
}

UID CopyItem(const Document& from, UID item, Document& to, UID parent)
{
    Item copy = from.items.at(item);
    // These UIDs belong to the source. The copy starts without children, and each copied child
    // enters its list through `Reparent`, in the old order.
    const std::vector<UID> children = std::exchange(copy.children, {});
    // Otherwise `Reparent` would look for the old parent in `to`, where that UID may belong to
    // another item.
    copy.parent = kInvalidUID;
    copy.objectStyle = CopyStyle(from, copy.objectStyle, to);
    const UID uid = to.Add(&Document::items, std::move(copy));

    Item::Kind& kind = to.items.at(uid).kind;
    if (auto* const frame = std::get_if<TextFrame>(&kind))
        frame->story = CopyStory(from, frame->story, to, uid);
    // Each copied picture gets a link entry of its own, even if the originals shared one.
    if (auto* const picture = std::get_if<Picture>(&kind))
        picture->link = to.Add(&Document::links, from.links.at(picture->link));
    for (const UID child : children)
        CopyItem(from, child, to, uid);

    // Only now, since `parent` may lie inside what is being copied.
    Reparent(to, uid, parent);
    return uid;
}

int64_t CountCopiedObjects(const Document& document, const std::vector<UID>& items)
{
    int64_t count = 0;
    for (const UID item : items) {
        const Item& own = document.ItemAt(item);
        const bool hasStoryOrLink = own.Is<TextFrame, Picture>();
        // A text frame with one column gives 2 for itself and its story, then 1 for the column set
        // and 1 for the column: 4 in all.
        count += 1 + hasStoryOrLink + CountCopiedObjects(document, own.children);
    }
    return count;
}

UID EnsureStyle(Document& document, const Style& style)
{
    for (const auto& [uid, existing] : document.styles) {
        if (existing.kind == style.kind && existing.name == style.name)
            return uid;
    }
    return document.Add(&Document::styles, style);
}

UID SpreadOf(const Document& document, UID item)
{
    while (item != kInvalidUID && !document.As<Spread>(item))
        item = document.ItemAt(item).parent;
    return item;
}

int32_t DepthOf(const Document& document, UID item)
{
    const UID parent = document.ItemAt(item).parent;
    return parent != kInvalidUID ? DepthOf(document, parent) + 1 : 0;
}

int32_t HeightOf(const Document& document, const std::vector<UID>& items)
{
    int32_t height = 0;
    for (const UID item : items) {
        const Item& own = document.ItemAt(item);
        // A group of two rectangles gives 2 + 1 = 3, whether or not they hold pictures, as only
        // groups are descended into.
        height = std::max(height, own.Is<Group>() ? HeightOf(document, own.children) + 1 : kFrameHeight);
    }
    return height;
}

UID PictureIn(const Document& document, UID frame)
{
    return document.As<Rectangle>(frame) ? UIDAt(document.ItemAt(frame).children, 0) : kInvalidUID;
}

Columns ColumnsOf(const Document& document, UID textFrame)
{
    const Item& frame = document.items.at(textFrame);
    // Relies on the frame's first child being its column set, as `AddTextFrame` builds it.
    return {static_cast<int32_t>(document.items.at(frame.children.front()).children.size()),
            std::get<TextFrame>(frame.kind).gutter};
}

PMRect BoundsOf(const Document& document, UID uid)
{
    const Item& item = document.ItemAt(uid);
    // Only pages count here, so items that stick out beyond them do not enlarge a spread.
    if (item.Is<Spread>())
        return AroundChildren(document, ChildrenOfKind<Page>(document, uid));
    return item.HoldsPageItems() ? AroundChildren(document, item.children) : item.bounds;
}

PMRect OutlinedBoundsOf(const Document& document, UID item)
{
    const PMRect box = BoundsOf(document, item);
    const PMReal reach = document.ItemAt(item).Is<Rectangle, Group>() ? Rectangle::kOutlineWidth / 2 : 0;
    return {box.left - reach, box.top - reach, box.right + reach, box.bottom + reach};
}

Transform ToPasteboard(const Document& document, UID item)
{
    Transform transform;
    // Goes from the item outwards, so its own transform applies first and the outermost ancestor's
    // last.
    for (const Item* link = Find(document.items, item); link; link = Find(document.items, link->parent))
        transform = transform.Then(link->transform);
    return transform;
}

std::optional<PMRect> BoundsBetween(const Document& document, UID parent, const std::vector<PMPoint>& corners)
{
    const std::optional<Transform> toInner = ToPasteboard(document, parent).Inverse();
    if (!toInner || corners.size() != 2 || !document.ItemAt(parent).HoldsPageItems())
        return std::nullopt;
    const PMPoint one = toInner->Apply(corners[0]);
    const PMPoint other = toInner->Apply(corners[1]);
    if (!IsWorkable(PMRect{one.x, one.y, other.x, other.y}))
        return std::nullopt;
    return BoxOf(one, other);
}

}  // namespace minihost
