#pragma once

#include "sdk/layout/ItemCommands.h"
#include "utilvane/UtilvaneIDs.h"

/// Copies page items. Utilvane.h has the rules that all operations share.
class I_KYT_CopyUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_COPYUTILS;

    /// Copies `items` under the parent `target`, a spread layer or a group, and appends the copies to
    /// `copies`. A null `target` gives the host's result. `options` goes to the host unchanged; `offset` is
    /// not used.
    virtual ResultCode CopyPageItems(const UIDList& items, const UIDRef& target, ICopyOptions* const& options,
                                     PMPoint offset, UIDList* copies) = 0;
};
