#pragma once

#include "sdk/core/IPMUnknown.h"
#include "utilvane/UtilvaneIDs.h"

/// Has no operations: it can only be queried for.
class I_KYT_CurlUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_CURLUTILS;
};
