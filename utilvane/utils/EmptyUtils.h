#pragma once

// The two utilities without operations.

#include "sdk/core/CPMUnknown.h"
#include "utilvane/I_KYT_CurlUtils.h"
#include "utilvane/I_KYT_MacFileUtils.h"

namespace utilvane {

using KYT_CurlUtils = CPMUnknown<I_KYT_CurlUtils>;
using KYT_MacFileUtils = CPMUnknown<I_KYT_MacFileUtils>;

}  // namespace utilvane
