/*
 * Tells about a document's pages, their numbers, areas and columns, and changes their size, count
 * and column layout. The order that `AllPages` gives underlies indexes, page numbers and counts
 * alike, so these agree with each other. The commands that change the size or the number of pages
 * do so in one `TryEdit` that ends with `StackSpreads`. Columns do not affect the spreads, so
 * `SetPageColumns` goes through `ChangeItems`.
 */
#include "host/layout/Pages.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/document/Pagination.h"
#include "sdk/layout/Items.h"

namespace minihost {
namespace {

int32_t CountPagesOf(const Document& document)
{
    return static_cast<int32_t>(AllPages(document).size());
}

// Gives a default page when the UID is not that of a page, so the views can read columns and
// margins without a null test.
Page PageAt(const Document& document, UID uid)
{
    const Page* const page = document.As<Page>(uid);
    return page ? *page : Page();
}

class DocumentPages : public StoredFacet<IDocumentPages> {
public:
    using StoredFacet::StoredFacet;

    int32_t CountPages() const override { return CountPagesOf(Content()); }
    UID GetPageAt(int32_t index) const override { return UIDAt(AllPages(Content()), index); }
    IPageArea* QueryArea(UID page) const override { return HandOut<IPageArea>(Store().Instantiate(page)); }
    IPageColumns* QueryColumns(UID page) const override
    {
        return HandOut<IPageColumns>(Store().Instantiate(page));
    }
};

class PageNumbering : public StoredFacet<IPageNumbering> {
public:
    using StoredFacet::StoredFacet;

    int32_t GetNumberOf(UID page) const override
    {
        const std::vector<UID> pages = AllPages(Content());
        const auto found = std::ranges::find(pages, page);
        // Numbers start at 1, which leaves 0 for a page that is not in this document. With the
        // pages {a, b, c}, c has the number 3, but `GetPageAt` finds it at index 2.
        return found != pages.end() ? static_cast<int32_t>(found - pages.begin()) + 1 : 0;
    }
};

class PageColumns : public StoredFacet<IPageColumns> {
public:
    using StoredFacet::StoredFacet;

    int32_t GetCount(int32_t) const override { return PageAt(Content(), Self()).columns.count; }
    PMReal GetGutter(int32_t) const override { return PageAt(Content(), Self()).columns.gutter; }

    // Gives the first column whatever numbers are passed. The result differs from `area` only in
    // its width, so a caller works out further columns from that width and the gutter.
    PMRect GetColumnRect(const IItemGeometry*, int32_t, const PMRect& area) const override
    {
        PMRect first = area;
        first.SetWidth(PageAt(Content(), Self()).columns.WidthIn(area.Width()));
        return first;
    }
};

class PageArea : public StoredFacet<IPageArea> {
public:
    using StoredFacet::StoredFacet;

    void GetArea(PMRect& area, int32_t) const override
    {
        const PMRect& page = Content().ItemAt(Self()).bounds;
        const Margins margins = PageAt(Content(), Self()).margins;
        // Each edge moves inwards by its margin: a page from 0 to 612 with a left margin of 36 and
        // a right one of 50 gives 36 to 562.
        area = {page.left + margins.left, page.top + margins.top, page.right - margins.right,
                page.bottom - margins.bottom};
    }
};

class PageSetupPreferences : public StoredFacet<IPageSetupPreferences> {
public:
    using StoredFacet::StoredFacet;

    PMRect GetPageRect() const override { return Content().preferences.pageRect; }
    // True for a page that is taller than wide; a square one gives false.
    Bool16 GetFlag() const override { return GetPageRect().Height() > GetPageRect().Width(); }
    int32_t GetNumber(int32_t) const override { return CountPagesOf(Content()); }
    int32_t GetKey(Bool16 flag, int32_t, int32_t) const override { return flag; }
};

class PageOfItemUtility : public Facet<IPageOfItemUtility> {
public:
    using Facet::Facet;

    void FindPage(UID& page, const IItemHierarchy* item, int32_t) const override
    {
        page = PageOf(ContentOf(GetUIDRef(item)), GetUID(item));
    }
};

ResultCode SetPageSize(Command& command)
{
    const auto& data = command.Data<PageSetupData>();
    Database* const database = Database::Of(data.document, kDocumentBoss);
    if (!database)
        return kBadInput;

    return database->TryEdit([&](Document& document) {
        // The preference changes in the same edit as the pages, so `GetPageRect` agrees with them
        // afterwards. The spreads are stacked last, when the pages have their new size.
        document.preferences.pageRect = data.page;
        ResizePages(document, data.page);
        StackSpreads(document);
    });
}

ResultCode AddPages(Command& command)
{
    const auto& data = command.Data<PageSetupData>();
    Database* const database = Database::Of(data.document, kDocumentBoss);
    // The number is the total wanted, not how many to add: with 5 pages, 8 appends 3. A smaller
    // total is refused because this command removes nothing, and an equal one appends 0.
    if (!database || data.number < CountPagesOf(database->Content()) || data.number > kMostPages)
        return kBadInput;

    return database->TryEdit([&](Document& document) {
        AppendPages(document, data.number - CountPagesOf(document));
        StackSpreads(document);
    });
}

/// A document keeps at least one page.
ResultCode DeletePages(Command& command)
{
    const UIDList pages = command.Items();
    Database* const database = Database::OfItems(pages, &Item::Is<Page>);
    // Comparing counts is enough, because `OfItems` has tested that the items are pages: 3 of 3 is
    // refused, and 2 of 3 leaves one.
    if (!database || pages.Length() == CountPagesOf(database->Content()))
        return kBadInput;

    return database->TryEdit([&](Document& document) {
        for (const UID page : pages.UIDs())
            RemovePage(document, page);
        StackSpreads(document);
    });
}

ResultCode SetPageColumns(Command& command)
{
    const auto& data = command.Data<PageColumnsData>();
    const Columns columns{data.count, data.gutter};
    // Tested once, before a page changes, since the same columns go to all the given pages.
    if (!columns.IsValid())
        return kBadInput;
    // The filter must let only pages through, as `std::get` throws for another kind of item. A
    // page's margins stay as they are.
    return ChangeItems(command.Items(), &Item::Is<Page>,
                       [&](Item& page) { std::get<Page>(page.kind).columns = columns; });
}

}  // namespace

void InstallPages(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kDocumentBoss, Facets<DocumentPages, PageNumbering>());
    catalogue.Bind(kWorkspaceBoss, Facets<PageSetupPreferences>());
    catalogue.Bind(kPageBoss, Facets<PageColumns, PageArea>());
    catalogue.Bind(kHostUtilitiesBoss, Facets<PageOfItemUtility>());
    // A row can list more data than its function reads, as the one for `AddPages` does: that
    // function uses only `PageSetupData`.
    host.commands.Define({
        {kPageSizeCmdBoss, Facets<PageSetupData>(), SetPageSize},
        {kAddPagesCmdBoss, Facets<PageSetupData, AddPagesData, IntegerData>(), AddPages},
        {kDeletePagesCmdBoss, Facets<FlagData>(), DeletePages},
        {kPageColumnsCmdBoss, Facets<PageColumnsData, FlagData>(), SetPageColumns},
        {kColumnPreferencesCmdBoss, Facets<ColumnPreferencesData, FlagData>(), KeepDataOnly},
    });
}

}  // namespace minihost
