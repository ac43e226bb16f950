#pragma once

#include "sdk/core/PMString.h"

#include <cstdint>
#include <string_view>

namespace akshiv {

/// The scripts in which lists can be numbered. Each value is a row of the digit and name tables.
enum class Script : int32_t {
    kHindi,
    kBengali,
    kTibetan,
    kGurumukhi,
    kKannada,
    kTelugu,
    kTamil,
    kOriya,
    kGujarati,
    kMalayalam,
    kKhmer,
    kThai,
};

/// Appends `number` to `out` in the digits of a script. Exactly 10, 100 and 1000 are written as one sign
/// where the script has one. A negative number is written as its unsigned 32-bit value.
void ConvertToNativeDigits(int32_t number, PMString* out, Script row);

/// The name of a script's numbering style, as plain text.
PMString NumberingStyleName(Script row);

}  // namespace akshiv
