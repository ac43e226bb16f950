/*
 * Decides whether a document can be relied on by the rest of the host. IsWithinLimits looks at
 * sizes and counts, one object at a time. IsConsistent adds the relations between objects:
 * distinct UIDs, items that form trees, and then the rules for each kind of item, story and
 * preference. The later checks lean on the earlier ones, so their order matters.
 */
#include "host/document/Consistency.h"

#include "host/document/ItemTree.h"

#include <set>

namespace minihost {
namespace {

bool IsWithinLimits(const Page& page)
{
    // The four margins borrow the rectangle's test; they are not a real rectangle.
    const auto [left, top, right, bottom] = page.margins;
    return IsWorkable(PMRect{left, top, right, bottom}) && page.columns.IsValid();
}

bool IsWithinLimits(const Item& item)
{
    const auto* const page = std::get_if<Page>(&item.kind);
    return IsWorkable(item.bounds) && IsWorkable(item.transform)
           && (!page || (IsPageRect(item.bounds) && IsWithinLimits(*page)));
}

// Requires each UID to lie above the two fixed ones and no higher than `lastUID`, since NewUID
// hands out the number after `lastUID` and would otherwise repeat one in use. With `lastUID` 7,
// the UIDs 3 to 7 may each occur once, in one table or in `layers`. Spreads are not listed here
// because they are items.
bool UIDsAreDistinct(const Document& document)
{
    std::set<UID> seen;
    const auto isFresh = [&](UID uid) {
        return uid > Document::kWorkspace && uid <= document.lastUID && seen.insert(uid).second;
    };
    const auto allFresh = [&](const auto& objects) {
        return std::ranges::all_of(objects, [&](const auto& entry) { return isFresh(entry.first); });
    };
    return std::ranges::all_of(document.layers, isFresh) && allFresh(document.items)
           && allFresh(document.stories) && allFresh(document.styles) && allFresh(document.links);
}

// Says which kinds may be parent and child, but not how many children there may be; IsSound
// settles that.
bool MayHold(const Item& parent, const Item& child)
{
    return (parent.Is<Spread>() && child.Is<Page, SpreadLayer>())
           || (parent.HoldsPageItems() && child.IsPageItem())
           || (parent.Is<Rectangle>() && child.Is<Picture>())
           || (parent.Is<TextFrame>() && child.Is<ColumnSet>())
           || (parent.Is<ColumnSet>() && child.Is<Column>());
}

/// Adds `uid` and its descendants to `reached`; false if one is missing, misplaced or reached twice.
bool Reach(const Document& document, UID uid, UID parent, int depth, std::set<UID>& reached)
{
    const Item* const item = Find(document.items, uid);
    // Putting the UID into `reached` before going down is what ends the recursion on a loop, as a
    // second visit fails. Depth is tested for page items, since groups are what can nest without
    // end: an item directly on a spread layer is at depth 2, and one in a group there at depth 3.
    // `kFrameHeight` is added to keep levels free below it.
    if (!item || item->parent != parent || !reached.insert(uid).second
        || (item->IsPageItem() && depth + kFrameHeight > kDeepestNesting))
        return false;
    // A missing child reads here as a blank item, whose kind is Column, the variant's first. Under
    // a ColumnSet that passes MayHold, and it is Reach that then turns it down.
    return std::ranges::all_of(item->children, [&](UID child) {
        return MayHold(*item, document.ItemAt(child)) && Reach(document, child, uid, depth + 1, reached);
    });
}

bool ItemsFormTrees(const Document& document)
{
    std::set<UID> reached;
    for (const UID spread : document.spreads) {
        if (!document.As<Spread>(spread) || !Reach(document, spread, kInvalidUID, 0, reached))
            return false;
    }
    // A picture without a parent is a legitimate root, as it is waiting to be placed.
    for (const auto& [uid, item] : document.items) {
        if (item.Is<Picture>() && item.parent == kInvalidUID
            && !Reach(document, uid, kInvalidUID, 0, reached))
            return false;
    }
    // Items that no root leads to, such as two groups that hold each other, show up only in this
    // count.
    return reached.size() == document.items.size();
}

bool IsSound(const Document& document, UID uid, const Item& item)
{
    if (item.objectStyle != kInvalidUID && !document.HasStyle(item.objectStyle, Style::Kind::kObject))
        return false;
    if (item.Is<Spread>()) {
        // Dereferenced untested because ChildrenOfKind passes on spread layers alone.
        const auto layerOf = [&](UID child) { return document.As<SpreadLayer>(child)->layer; };
        // The spread layers must match the document's layers in number and order: for layers 3 and
        // 5, a spread with 5 before 3 fails.
        return std::ranges::equal(ChildrenOfKind<SpreadLayer>(document, uid), document.layers, {}, layerOf)
               && !ChildrenOfKind<Page>(document, uid).empty();
    }
    if (const auto* picture = std::get_if<Picture>(&item.kind))
        return document.links.contains(picture->link);
    if (const auto* frame = std::get_if<TextFrame>(&item.kind)) {
        // Frame and story must name each other. MayHold has already limited a text frame's
        // children to column sets, so a count of one means exactly one ColumnSet.
        return FindOrBlank(document.stories, frame->story).frame == uid && item.children.size() == 1
               && ColumnsOf(document, uid).IsValid();
    }
    if (item.Is<Group>())
        return !item.children.empty();
    return !item.Is<Rectangle>() || item.children.size() <= 1;
}

// Checks that the runs cover the story without gap, overlap or empty run. Each run starts where
// the last one ended, so the ends must rise and finish at the length: for 5 characters, ends 3 and
// 5 pass, 3 and 3 fail on the empty run, and 3 and 4 leave the last character bare.
template <class Value, class Test>
bool Covers(const Strand<Value>& strand, const Story& story, Test isGood)
{
    int32_t end = 0;
    for (const auto& run : strand.runs) {
        if (run.end <= end || !isGood(run.value))
            return false;
        end = run.end;
    }
    return end == story.Length();
}

bool IsSound(const Document& document, UID uid, const Story& story)
{
    const auto* const frame = document.As<TextFrame>(story.frame);
    // Because the final character is required, a sound story is never empty and its strands have
    // at least one run.
    return frame && frame->story == uid && story.text.ends_with(Story::kFinalCharacter)
           && Covers(story.paragraphStyles, story,
                     [&](UID style) { return document.HasStyle(style, Style::Kind::kParagraph); })
           && Covers(story.formats, story, [&](const CharacterFormat& format) {
                  return document.HasStyle(format.style, Style::Kind::kCharacter);
              });
}

bool IsSound(const Document& document, const Preferences& preferences)
{
    return document.HasStyle(preferences.paragraphStyle, Style::Kind::kParagraph)
           && document.HasStyle(preferences.characterStyle, Style::Kind::kCharacter)
           && document.HasStyle(preferences.objectStyle, Style::Kind::kObject);
}

}  // namespace

bool IsPageRect(const PMRect& rect)
{
    const auto isSide = [](PMReal side) { return side >= kShortestPageSide && side <= kLongestPageSide; };
    return IsWorkable(rect) && isSide(rect.Width()) && isSide(rect.Height());
}

bool IsWithinLimits(const Preferences& preferences)
{
    return IsPageRect(preferences.pageRect) && IsWithinLimits(preferences.page)
           && preferences.pagesPerSpread >= 1 && preferences.textFrameColumns.IsValid();
}

bool IsWithinLimits(const Document& document)
{
    const auto isPage = [](const auto& entry) { return entry.second.template Is<Page>(); };
    const auto isGoodItem = [](const auto& entry) { return IsWithinLimits(entry.second); };
    // Asked about 0 more, HasRoomFor tests the present size. It leaves the final character out, so
    // a text may be `kLongestStory` + 1 long.
    const auto isGoodStory = [](const auto& entry) { return entry.second.HasRoomFor(0); };
    return document.HasRoomFor(0) && std::ssize(document.layers) <= kMostLayers
           && std::ranges::count_if(document.items, isPage) <= kMostPages
           && IsWithinLimits(document.preferences) && std::ranges::all_of(document.items, isGoodItem)
           && std::ranges::all_of(document.stories, isGoodStory);
}

bool IsConsistent(const Document& document)
{
    const auto isSound = [&](const auto& entry) { return IsSound(document, entry.first, entry.second); };
    // ItemsFormTrees comes before IsSound so that the per-item checks can take parents, children
    // and their kinds as settled.
    return IsWithinLimits(document) && !document.layers.empty() && !document.spreads.empty()
           && (document.currentLayer == kInvalidUID
               || std::ranges::count(document.layers, document.currentLayer) > 0)
           && IsSound(document, document.preferences) && UIDsAreDistinct(document) && ItemsFormTrees(document)
           && std::ranges::all_of(document.items, isSound) && std::ranges::all_of(document.stories, isSound);
}

}  // namespace minihost
