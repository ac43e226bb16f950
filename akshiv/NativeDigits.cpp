/*
 * Writes numbers in the digits of a script and names the script's numbering style. Both functions
 * use the `Script` value as an index into a table, without a range check, so the two tables must
 * keep the order of the enum.
 */
#include "NativeDigits.h"

#include <array>
#include <charconv>
#include <limits>

namespace akshiv {
namespace {

/// Stands where a script has no single sign for a number.
constexpr char16_t kNoSign = u'0';

// One script's signs. `digits` is indexed by the value of the digit; the other three are `kNoSign`
// where the script lacks them.
struct DigitRow {
    std::array<char16_t, 10> digits;
    char16_t ten;
    char16_t hundred;
    char16_t thousand;
};

/// In every script the ten digits are consecutive code points.
constexpr DigitRow Row(char16_t zero, char16_t ten = kNoSign, char16_t hundred = kNoSign,
                       char16_t thousand = kNoSign)
{
    DigitRow row{{}, ten, hundred, thousand};
    // `zero` moves on by one for each digit: Hindi starts at 0x0966, so its 9 is 0x096f.
    for (char16_t& digit : row.digits)
        digit = zero++;
    return row;
}

constexpr DigitRow kNativeDigitTable[] = {
    Row(0x0966),                          // Hindi
    Row(0x09e6),                          // Bengali
    Row(0x0f20),                          // Tibetan
    Row(0x0a66),                          // Gurumukhi
    Row(0x0ce6),                          // Kannada
    Row(0x0c66),                          // Telugu
    Row(0x0be6, 0x0bf0, 0x0bf1, 0x0bf2),  // Tamil
    Row(0x0b66),                          // Oriya
    Row(0x0ae6),                          // Gujarati
    Row(0x0d66, 0x0d70, 0x0d71, 0x0d72),  // Malayalam
    Row(0x17e0),                          // Khmer
    Row(0x0e50),                          // Thai
};

constexpr std::u16string_view kNumberingStyleNames[] = {
    u"Hindi - 1, 2, 3, 4...",     u"Bengali - 1, 2, 3, 4...", u"Tibetan - 1, 2, 3, 4...",
    u"Gurumukhi - 1, 2, 3, 4...", u"Kannada - 1, 2, 3, 4...", u"Telugu - 1, 2, 3, 4...",
    u"Tamil - 1, 2, 3, 4...",     u"Oriya - 1, 2, 3, 4...",   u"Gujarati - 1, 2, 3, 4...",
    u"Malayalam - 1, 2, 3, 4...", u"Khmer - 1, 2, 3, 4...",   u"Thai - 1, 2, 3, 4...",
};

// The checks catch a row that is missing or left over, but not two rows that have changed places.
static_assert(std::size(kNativeDigitTable) == static_cast<size_t>(Script::kThai) + 1);
static_assert(std::size(kNumberingStyleNames) == std::size(kNativeDigitTable));

char16_t SingleSign(const DigitRow& row, int32_t number)
{
    switch (number) {
    case 10:
        return row.ten;
    case 100:
        return row.hundred;
    case 1000:
        return row.thousand;
    default:
        return kNoSign;
    }
}

}  // namespace

void ConvertToNativeDigits(int32_t number, PMString* out, Script row)
{
    const DigitRow& native = kNativeDigitTable[static_cast<size_t>(row)];
    // In Tamil, 100 becomes the single sign 0x0bf1, while 110 goes on to the digits below. In
    // Hindi, 100 goes there too, since its row has no sign for it.
    if (const char16_t sign = SingleSign(native, number); sign != kNoSign) {
        out->AppendW(sign);
        return;
    }

    // `digits10` is 9 for 32 bits, and one more makes room for the ten digits of 4294967295, which
    // is how -1 is written. `to_chars` adds no terminator.
    char decimal[std::numeric_limits<uint32_t>::digits10 + 1];
    const char* const end = std::to_chars(decimal, std::end(decimal), static_cast<uint32_t>(number)).ptr;
    for (const char* digit = decimal; digit != end; ++digit)
        out->AppendW(native.digits[*digit - '0']);
}

PMString NumberingStyleName(Script row)
{
    return PMString(WideString(kNumberingStyleNames[static_cast<size_t>(row)]));
}

}  // namespace akshiv
