/*
 * Declares the page operations behind the I_KYT_PageUtils interface: changing columns, adding and
 * deleting pages, and reading measurements. The class adds no data members, so no call depends on
 * state kept from an earlier one.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "utilvane/I_KYT_PageUtils.h"

namespace utilvane {

class KYT_PageUtils : public CPMUnknown<I_KYT_PageUtils> {
public:
    using CPMUnknown::CPMUnknown;

    ResultCode SetColumnPreferences(IPMUnknown* context, PMReal value, int16_t first, int16_t second,
                                    Bool16 flag) override;
    // A `last` of -1 means through the last page.
    ResultCode DeletePageRange(const UIDRef& document, int32_t first, int32_t last) override;
    ResultCode DeletePages(const UIDList& pages) override;
    ResultCode AddPages(const UIDRef& document, int32_t count, const UIDRef& reference,
                        int32_t number) override;
    ResultCode GetPageWidth(const UIDRef& object, int32_t unused, PMReal& width) override;
    ResultCode SetPageColumns(UIDRef page, PMReal value, int32_t number, Bool16 flag) override;
    // Use the outputs only after kSuccess; width and height may be written before a later step
    // fails.
    ResultCode GetPageMetrics(IPMUnknown* document, UID page, const IMeasureConverter* converter,
                              PMReal& width, PMReal& height, int32_t& columnCount, PMReal& gutter,
                              PMReal& columnWidth) override;
    // Returns an owned raw pointer, which the caller must release.
    ILayoutSpread* QuerySpreadOfItem(IDataBase* const& database, const UID& item) override;
};

}  // namespace utilvane
