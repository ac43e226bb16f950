#pragma once

#include "sdk/layout/Pages.h"
#include "sdk/layout/Spreads.h"
#include "utilvane/UtilvaneIDs.h"

/// Adds, deletes and measures pages. Utilvane.h has the rules that all operations share.
class I_KYT_PageUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_PAGEUTILS;

    /// Runs the host's column-preferences command with these values, if `context` has page-setup preferences.
    /// In the stand-in it changes nothing.
    virtual ResultCode SetColumnPreferences(IPMUnknown* context, PMReal value, int16_t first, int16_t second,
                                            Bool16 flag) = 0;

    /// Deletes the pages from index `first` to `last`, where a `last` of -1 is the last page. Any other index
    /// that names no page gives 1. With `last` before `first`, the host is asked to delete no pages.
    virtual ResultCode DeletePageRange(const UIDRef& document, int32_t first, int32_t last) = 0;

    /// Deletes pages.
    virtual ResultCode DeletePages(const UIDList& pages) = 0;

    /// Adds `count` pages; 1 when the sum would overflow. `reference` and `number` go to the host unchanged.
    virtual ResultCode AddPages(const UIDRef& document, int32_t count, const UIDRef& reference,
                                int32_t number) = 0;

    /// Reads the page width from an object that itself carries page-setup preferences, such as a workspace.
    virtual ResultCode GetPageWidth(const UIDRef& object, int32_t unused, PMReal& width) = 0;

    /// Runs the host's page-columns command on one page with these values, which the stand-in takes for the
    /// gutter and the number of columns. A null page gives the host's result.
    virtual ResultCode SetPageColumns(UIDRef page, PMReal value, int32_t number, Bool16 flag) = 0;

    /// Measures a page, and passes the four lengths through `converter`, which must not be nil. Where the
    /// host gives no columns, the caller's own gutter and column width are converted. A document without a
    /// page list gives 1 with the width and height written, unconverted.
    virtual ResultCode GetPageMetrics(IPMUnknown* document, UID page, const IMeasureConverter* converter,
                                      PMReal& width, PMReal& height, int32_t& columnCount, PMReal& gutter,
                                      PMReal& columnWidth) = 0;

    /// The spread that holds an item, or nil. The caller releases it.
    virtual ILayoutSpread* QuerySpreadOfItem(IDataBase* const& database, const UID& item) = 0;
};
