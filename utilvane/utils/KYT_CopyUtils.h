/*
 * Declares the copy utility, whose single operation puts copies of listed items under a target
 * through a host command.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "utilvane/I_KYT_CopyUtils.h"

namespace utilvane {

class KYT_CopyUtils : public CPMUnknown<I_KYT_CopyUtils> {
public:
    using CPMUnknown::CPMUnknown;

    ResultCode CopyPageItems(const UIDList& items, const UIDRef& target, ICopyOptions* const& options,
                             PMPoint offset, UIDList* copies) override;
};

}  // namespace utilvane
