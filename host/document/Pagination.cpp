/*
 * Builds new documents and keeps their pages and spreads laid out. Which page an item is on is not
 * stored but worked out from pasteboard geometry, so changes that move pages first sort the items
 * by page and then shift them along. Within a spread, pages stand edge to edge. `StackSpreads`
 * places the spreads below each other and has to be called after changes to the spreads or to the
 * height of their pages.
 */
#include "host/document/Pagination.h"

#include "host/document/ItemTree.h"

namespace minihost {
namespace {

constexpr PMReal kGapBetweenSpreads = 72;

PMRect PasteboardBounds(const Document& document, UID item)
{
    return ToPasteboard(document, item).Apply(BoundsOf(document, item));
}

ByUID<std::vector<UID>> ItemsByPage(const Document& document, UID spread)
{
    ByUID<std::vector<UID>> items;
    // Items on no page gather under `kInvalidUID`, which `LineUpPages` does not look up, so they
    // stay put.
    for (const UID item : TopLevelItems(document, spread))
        items[PageOf(document, item)].push_back(item);
    return items;
}

void LineUpPages(Document& document, UID spread, const ByUID<std::vector<UID>>& itemsByPage)
{
    PMReal left = 0;
    for (const UID uid : ChildrenOfKind<Page>(document, spread)) {
        Item& page = document.items.at(uid);
        // If a page 100 wide was removed before this one, its left edge is at 100 while `left` is
        // 0, and it moves by -100 with its items.
        const PMReal shift = left - page.transform.Apply(page.bounds).left;
        page.transform.dx += shift;
        for (const UID item : FindOrBlank(itemsByPage, uid))
            document.items.at(item).transform.dx += shift;
        left += page.bounds.Width();
    }
}

}  // namespace

Document NewDocument(const Preferences& preferences, int32_t pageCount)
{
    Document document{.name = "Untitled", .preferences = preferences};
    // The layers must exist before the first page, as `InsertSpread` gives a spread one
    // `SpreadLayer` for each of them.
    document.layers = {document.NewUID(), document.NewUID()};
    document.currentLayer = document.layers.back();
    document.preferences.paragraphStyle =
        EnsureStyle(document, {Style::Kind::kParagraph, "Default Paragraph"});
    document.preferences.characterStyle =
        EnsureStyle(document, {Style::Kind::kCharacter, "Default Character"});
    document.preferences.objectStyle = EnsureStyle(document, {Style::Kind::kObject, "Default Object"});
    AppendPages(document, pageCount);
    StackSpreads(document);
    return document;
}

std::vector<UID> AllPages(const Document& document)
{
    std::vector<UID> pages;
    for (const UID spread : document.spreads)
        std::ranges::copy(ChildrenOfKind<Page>(document, spread), std::back_inserter(pages));
    return pages;
}

UID PageOf(const Document& document, UID item)
{
    if (!document.items.contains(item))
        return kInvalidUID;
    // What lies inside a frame is on the page of its frame, even where it reaches beyond it.
    if (const Item& own = document.ItemAt(item); own.Is<Picture, ColumnSet, Column>())
        return PageOf(document, own.parent);
    const PMRect bounds = PasteboardBounds(document, item);
    const PMPoint centre{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    UID overlapped;
    for (const UID page : ChildrenOfKind<Page>(document, SpreadOf(document, item))) {
        const PMRect pageBounds = PasteboardBounds(document, page);
        if (pageBounds.PointIn(centre))
            return page;
        // Second choice: the first page that the item overlaps. A later page that holds the centre
        // still wins.
        if (overlapped == kInvalidUID && Overlap(pageBounds, bounds))
            overlapped = page;
    }
    return overlapped;
}

std::vector<UID> TopLevelItems(const Document& document, UID spread)
{
    std::vector<UID> items;
    for (const UID layer : ChildrenOfKind<SpreadLayer>(document, spread))
        std::ranges::copy(document.ItemAt(layer).children, std::back_inserter(items));
    return items;
}

UID InsertSpread(Document& document, size_t position)
{
    const UID spread = AddItem(document, kInvalidUID, {Spread{}});
    document.spreads.insert(document.spreads.begin() + position, spread);
    for (const UID layer : document.layers)
        AddItem(document, spread, {SpreadLayer{layer}});
    return spread;
}

void AddPage(Document& document, UID spread, const PMRect& bounds)
{
    const std::vector<UID>& children = document.ItemAt(spread).children;
    const auto last =
        std::find_if(children.rbegin(), children.rend(), [&](UID child) { return document.As<Page>(child); });
    const Item& neighbour = document.ItemAt(last != children.rend() ? *last : kInvalidUID);
    // Puts the new page's left edge at the neighbour's right edge and its top at 0. With a
    // neighbour ending at 600 and `bounds.left` at 50, `dx` is 550.
    const Transform place{.dx = neighbour.transform.Apply(neighbour.bounds).right - bounds.left,
                          .dy = -bounds.top};
    AddItem(document, spread, {document.preferences.page, bounds, place});
}

void AppendPages(Document& document, int32_t count)
{
    const auto hasRoom = [&](UID spread) {
        // A spread's children are its layers and its pages: four children and two layers leave two
        // pages.
        const auto pages = std::ssize(document.ItemAt(spread).children) - std::ssize(document.layers);
        return pages < document.preferences.pagesPerSpread;
    };
    for (int32_t i = 0; i < count; ++i) {
        if (document.spreads.empty() || !hasRoom(document.spreads.back()))
            InsertSpread(document, document.spreads.size());
        AddPage(document, document.spreads.back(), document.preferences.pageRect);
    }
}

void ResizePages(Document& document, const PMRect& bounds)
{
    for (const UID spread : document.spreads) {
        // Must come before the sizes change, or the items would be sorted by the new pages.
        const auto itemsByPage = ItemsByPage(document, spread);
        for (const UID page : ChildrenOfKind<Page>(document, spread)) {
            PMRect& own = document.items.at(page).bounds;
            own.SetWidth(bounds.Width());
            own.SetHeight(bounds.Height());
        }
        LineUpPages(document, spread, itemsByPage);
    }
}

void RemovePage(Document& document, UID page)
{
    const UID spread = document.items.at(page).parent;
    const auto itemsByPage = ItemsByPage(document, spread);
    for (const UID item : FindOrBlank(itemsByPage, page))
        RemoveItem(document, item);
    RemoveItem(document, page);
    // The map still names the removed items, but only under the removed page, which is no longer
    // among the pages visited.
    LineUpPages(document, spread, itemsByPage);

    if (ChildrenOfKind<Page>(document, spread).empty()) {
        // Takes the spread's layers with it, and the items on them that were on no page.
        RemoveItem(document, spread);
        std::erase(document.spreads, spread);
    }
}

void StackSpreads(Document& document)
{
    PMReal top = 0;
    for (const UID spread : document.spreads) {
        // With pages 800 high, the tops of three spreads are 0, 872 and 1744.
        document.items.at(spread).transform.dy = top;
        top += BoundsOf(document, spread).Height() + kGapBetweenSpreads;
    }
}

}  // namespace minihost
