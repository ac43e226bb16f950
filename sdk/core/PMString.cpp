/*
 * Defines the shared null string and the strict reading of a text as a number.
 */
#include "sdk/core/PMString.h"

#include <charconv>

const PMString kNullString;

int32_t PMString::GetAsNumber(bool* isNumber) const
{
    const std::string text = Utf8();
    const char* const end = text.data() + text.size();
    int32_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Both tests are needed: 12a parses as 12 but stops early, while 2147483648 is consumed whole
    // and reported out of range.
    const bool parsed = error == std::errc() && stop == end;
    if (isNumber)
        *isNumber = parsed;
    return parsed ? number : 0;
}
