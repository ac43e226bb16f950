/*
 * Changes page setup, columns and the number of pages, and reads page measurements. The changing
 * methods build a host command, attach its data and run it, and they return kFailure without
 * running it when an interface they need is missing. The reading methods query interfaces on the
 * document or item directly and run no command. DeletePageRange turns page indices into UIDs and
 * leaves the deletion to DeletePages.
 */
#include "utils/KYT_PageUtils.h"

#include "sdk/core/DataInterfaces.h"
#include "utils/Conventions.h"
#include "utils/HostQueries.h"

namespace utilvane {
namespace {

// Stands for the last page when passed as `last`, so a caller need not know the page count.
constexpr int32_t kThroughLastPage = -1;

}  // namespace

ResultCode KYT_PageUtils::SetColumnPreferences(IPMUnknown* context, PMReal value, int16_t first,
                                               int16_t second, Bool16 flag)
{
    // Only tested for presence: a context without page setup preferences is refused before a
    // command is made.
    const auto setup = QueryPreferences<IPageSetupPreferences>(context);
    if (!setup)
        return kFailure;
    const auto command = NewCommand(kColumnPreferencesCmdBoss);
    if (!SetData<IColumnPreferencesData>(command, value, first, second, /*option1=*/0, /*option2=*/0)
        || !SetData<IFlagData>(command, flag))
        return kFailure;
    return RunCommand(command);
}

ResultCode KYT_PageUtils::DeletePageRange(const UIDRef& document, int32_t first, int32_t last)
{
    const auto pages = Query<IDocumentPages>(document);
    if (!pages)
        return kFailure;
    const int32_t count = pages->CountPages();
    // Indices count from 0. The -1 must pass this test because it is resolved just below; anything
    // lower is refused. In a document without pages every `first` fails here.
    if (first < 0 || first >= count || last < kThroughLastPage || last >= count)
        return kFailure;
    // With 10 pages, first 7 and last -1, `last` becomes 9 and pages 7, 8 and 9 are deleted.
    if (last == kThroughLastPage)
        last = count - 1;

    // The UIDs are gathered before anything is deleted, and one command removes them together, so
    // no index shifts during the loop.
    UIDList range(document.GetDataBase());
    for (int32_t i = first; i <= last; ++i)
        range.Append(pages->GetPageAt(i));
    return DeletePages(range);
}

ResultCode KYT_PageUtils::DeletePages(const UIDList& pages)
{
    const auto command = NewCommand(kDeletePagesCmdBoss, pages);
    if (!SetData<IFlagData>(command, true))
        return kFailure;
    return RunCommand(command);
}

ResultCode KYT_PageUtils::AddPages(const UIDRef& document, int32_t count, const UIDRef& reference,
                                   int32_t number)
{
    const auto setup = QueryPageSetup(document);
    if (!setup)
        return kFailure;
    const auto command = NewCommand(kAddPagesCmdBoss);
    const auto data = Query<IPageSetupData>(command);
    if (!data)
        return kFailure;

    // The command takes the resulting total, not the number to add: 4 on record and a count of 3
    // give 7. Adding in 64 bits lets a sum such as 2147483647 + 1 be detected and refused instead
    // of overflowing.
    const int64_t total = int64_t{PageSetupNumber(*setup, setup->GetFlag())} + count;
    if (!std::in_range<int32_t>(total))
        return kFailure;
    data->Set(document, setup->GetPageRect(), static_cast<int32_t>(total));
    if (!SetData<IAddPagesData>(command, reference, number) || !SetData<IIntegerData>(command, /*option=*/2))
        return kFailure;
    return RunCommand(command);
}

ResultCode KYT_PageUtils::GetPageWidth(const UIDRef& object, int32_t /*unused*/, PMReal& width)
{
    // `width` keeps its old value when the object has no page setup preferences.
    const auto setup = Query<IPageSetupPreferences>(object);
    if (!setup)
        return kFailure;
    width = setup->GetPageRect().Width();
    return kSuccess;
}

ResultCode KYT_PageUtils::SetPageColumns(UIDRef page, PMReal value, int32_t number, Bool16 flag)
{
    const auto command = NewCommand(kPageColumnsCmdBoss, UIDList(page));
    if (!SetData<IPageColumnsData>(command, value, number, /*option1=*/1, /*option2=*/-1)
        || !SetData<IFlagData>(command, flag))
        return kFailure;
    return RunCommand(command);
}

ResultCode KYT_PageUtils::GetPageMetrics(IPMUnknown* document, UID page, const IMeasureConverter* converter,
                                         PMReal& width, PMReal& height, int32_t& columnCount, PMReal& gutter,
                                         PMReal& columnWidth)
{
    // Checked first because the database is taken from `document` and the converter is
    // dereferenced at the end.
    if (!document || page == kInvalidUID || !converter)
        return kFailure;
    const auto geometry = Query<IItemGeometry>(UIDRef(GetDataBase(document), page));
    if (!geometry)
        return kFailure;
    const PMRect bounds = geometry->GetSizeBounds();
    width = bounds.Width();
    height = bounds.Height();

    const auto pages = Query<IDocumentPages>(document);
    if (!pages)
        return kFailure;
    // Columns are optional: a page without them still yields its width and height, and
    // `columnCount` is left as it was.
    const InterfacePtr columns(pages->QueryColumns(page));
    if (columns) {
        gutter = columns->GetGutter(/*option=*/1);
        columnCount = columns->GetCount(/*option=*/1);
    }
    const InterfacePtr pageArea(pages->QueryArea(page));
    // The column width needs both interfaces, since the column rectangle is worked out within the
    // page's area.
    if (columns && pageArea) {
        PMRect area;
        pageArea->GetArea(area, /*option=*/1);
        columnWidth = columns->GetColumnRect(geometry.get(), /*option=*/0, area).Width();
    }

    // Conversion comes last, so the lengths above are all read in the document's own units. The
    // column count is no length and stays out.
    for (PMReal* length : {&width, &height, &gutter, &columnWidth})
        *length = converter->Convert(*length);
    return kSuccess;
}

// Goes from the item's hierarchy to the UID of its spread, and looks that up in the same database.
// Returns nullptr for an item without a hierarchy.
ILayoutSpread* KYT_PageUtils::QuerySpreadOfItem(IDataBase* const& database, const UID& item)
{
    const auto hierarchy = Query<IItemHierarchy>(UIDRef(database, item));
    if (!hierarchy)
        return nullptr;
    // Detach gives up the smart pointer's hold, so the reference passes to the caller.
    return Query<ILayoutSpread>(UIDRef(database, hierarchy->GetSpread())).Detach();
}

}  // namespace utilvane
