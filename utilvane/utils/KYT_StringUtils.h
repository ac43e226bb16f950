/*
 * Declares a string helper that works by value: both methods take their arguments as copies and
 * return a new string.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "utilvane/I_KYT_StringUtils.h"

namespace utilvane {

class KYT_StringUtils : public CPMUnknown<I_KYT_StringUtils> {
public:
    using CPMUnknown::CPMUnknown;

    std::string ReplaceAll(std::string text, std::string search, std::string replacement) override;
    std::string StripTagsAndDecodeEntities(std::string text) override;
};

}  // namespace utilvane
