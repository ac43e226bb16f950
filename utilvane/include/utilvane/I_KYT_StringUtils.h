#pragma once

#include "sdk/core/IPMUnknown.h"
#include "utilvane/UtilvaneIDs.h"

#include <string>

/// Works on strings of bytes, in no particular encoding. Neither operation can fail.
class I_KYT_StringUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_STRINGUTILS;

    /// Replaces the first occurrence of `search` until there is none, so that occurrences which a replacement
    /// forms are replaced too: ab by b turns aab into b. An empty `search` leaves the text as it is.
    ///
    /// That rule need not end. So one pass from left to right is made over the original text instead when
    /// `replacement` contains `search`, or when the rule would add more than 1 MiB plus 16 times its length.
    ///
    /// With a replacement shorter than `search`, the time is linear in the text.
    virtual std::string ReplaceAll(std::string text, std::string search, std::string replacement) = 0;

    /// Turns everything from a '<' to the next '>' into one space. Then decodes, with `ReplaceAll` and in
    /// this order, "&lt;", "&gt;", "&amp;" and "&nbsp;" (to a plain space). Other entities stay.
    virtual std::string StripTagsAndDecodeEntities(std::string text) = 0;
};
