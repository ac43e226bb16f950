/*
 * Declares the spread operations behind the I_KYT_SpreadUtils interface; they keep no state
 * between calls.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "utilvane/I_KYT_SpreadUtils.h"

namespace utilvane {

class KYT_SpreadUtils : public CPMUnknown<I_KYT_SpreadUtils> {
public:
    using CPMUnknown::CPMUnknown;

    // Fails when `pageCount` exceeds kMostPagesToInsert. One `pageBounds` applies to all the new
    // pages.
    ResultCode InsertSpread(const UIDRef& target, PMRect pageBounds, int32_t pageCount,
                            int32_t position) override;
    ResultCode ApplySpreadSetting(int32_t first, int32_t second) override;
    ResultCode DuplicateSpread(IPMUnknown* destination, const UIDRef& spread) override;
    ResultCode SetSpreadFlag(const UIDList& spreads, Bool16 flag) override;
    ResultCode MoveSpreads(const UIDList& spreads, int32_t value) override;
};

}  // namespace utilvane
