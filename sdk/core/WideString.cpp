/*
 * Converts text between UTF-8, UTF-32 and the UTF-16 units that a string stores. UTF-8 and UTF-32
 * input both pass through `AppendUTF32TextChar`, which stores only whole characters. Units handed
 * over as UTF-16 are stored unchecked, so `Utf32` looks for lone surrogates again, and `Utf8`
 * builds on its result.
 */
#include "sdk/core/WideString.h"

#include <bit>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr char32_t kSurrogatesEnd = 0xe000;
constexpr char32_t kLastCharacter = 0x10ffff;

/// The first characters that take two, three and four bytes of UTF-8. The last also takes two UTF-16 units.
constexpr char32_t kFirstOfTwo = 0x80;
constexpr char32_t kFirstOfThree = 0x800;
constexpr char32_t kFirstOfFour = 0x10000;

bool IsCharacter(char32_t value)
{
    return value < kHighSurrogates || (value >= kSurrogatesEnd && value <= kLastCharacter);
}

int Utf8Length(char32_t character)
{
    return 1 + (character >= kFirstOfTwo) + (character >= kFirstOfThree) + (character >= kFirstOfFour);
}

/// Takes one character off the front of `bytes`, which is not empty.
char32_t TakeUtf8(std::string_view& bytes)
{
    const auto lead = static_cast<uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    // The leading one bits give the sequence length: 0xe2 is 11100010, so 3. One leading bit marks
    // a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in `bytes`, so the next call reads it as a
        // possible lead.
        if (bytes.empty() || (bytes.front() & 0xc0) != 0x80)
            return kReplacement;
        character = character << 6 | (bytes.front() & 0x3f);
        bytes.remove_prefix(1);
    }
    // Rejects overlong forms: 0xc0 0x80 decodes to 0, which needs one byte, not two. Surrogates
    // and values above 0x10ffff can pass here, and `AppendUTF32TextChar` replaces them.
    return Utf8Length(character) == length ? character : kReplacement;
}

}  // namespace

UnicodeSavvyString::UnicodeSavvyString(std::string_view utf8)
{
    // Enough for any input, since no character takes more units than the bytes it was read from.
    units_.reserve(utf8.size());
    while (!utf8.empty())
        AppendUTF32TextChar(TakeUtf8(utf8));
}

void UnicodeSavvyString::AppendUTF32TextChar(UTF32TextChar character)
{
    if (!IsCharacter(character))
        character = kReplacement;
    if (character < kFirstOfFour) {
        units_.push_back(static_cast<char16_t>(character));
        return;
    }
    // U+1F600 leaves 0xf600, whose upper bits 0x3d give 0xd83d and whose lower ten, 0x200, give
    // 0xde00.
    character -= kFirstOfFour;
    units_.push_back(static_cast<char16_t>(kHighSurrogates + (character >> 10)));
    units_.push_back(static_cast<char16_t>(kLowSurrogates + (character & 0x3ff)));
}

std::u32string UnicodeSavvyString::Utf32() const
{
    const auto isIn = [this](size_t index, char32_t surrogates) {
        return index < units_.size() && (units_[index] & 0xfc00U) == surrogates;
    };

    std::u32string characters;
    characters.reserve(units_.size());
    for (size_t i = 0; i < units_.size(); ++i) {
        char32_t character = units_[i];
        // `++i` consumes the low surrogate as well. A surrogate without its partner keeps its
        // value and is replaced below.
        if (isIn(i, kHighSurrogates) && isIn(i + 1, kLowSurrogates))
            character = kFirstOfFour + ((character - kHighSurrogates) << 10) + (units_[++i] - kLowSurrogates);
        characters.push_back(IsCharacter(character) ? character : kReplacement);
    }
    return characters;
}

std::string UnicodeSavvyString::Utf8() const
{
    static constexpr char32_t kLeadMarks[] = {0x00, 0xc0, 0xe0, 0xf0};

    std::string bytes;
    for (const char32_t character : Utf32()) {
        int following = Utf8Length(character) - 1;
        // U+20AC has two following bytes: 0xe0 | 0x2 gives 0xe2, then come 0x82 and 0xac.
        bytes.push_back(static_cast<char>(kLeadMarks[following] | character >> 6 * following));
        while (following-- > 0)
            bytes.push_back(static_cast<char>(0x80 | (character >> 6 * following & 0x3f)));
    }
    return bytes;
}

WideString::WideString(std::u32string_view utf32)
{
    for (const char32_t character : utf32)
        AppendUTF32TextChar(character);
}
