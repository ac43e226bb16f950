/*
 * Checks conversion between text encodings, the replacement of malformed input, and the parsing of
 * integers.
 */
#include "support/TestHost.h"

TEST(Strings, KeepEveryLengthOfCharacterThroughAllThreeEncodings)
{
    // In UTF-8 these characters take 1, 2, 3 and 4 bytes; in UTF-16 the last takes two units.
    const WideString text("a\u00e9\u0bf0\U0001f600");
    EXPECT_EQ(text.Utf16(), u"a\u00e9\u0bf0\U0001f600");
    EXPECT_EQ(text.Utf32(), U"a\u00e9\u0bf0\U0001f600");
    EXPECT_EQ(WideString(text.Utf32()).Utf8(), "a\u00e9\u0bf0\U0001f600");
}

// Each bad byte sequence gives one U+FFFD, and the "z" after it survives.
TEST(Strings, ReplaceWhatIsNoCharacter)
{
    // A stray continuation, a cut sequence, an overlong slash, a surrogate, a value past the last character.
    for (const char* bytes : {"\x80z", "\xe0\xafz", "\xc0\xafz", "\xed\xa0\x80z", "\xf4\x90\x80\x80z"})
        EXPECT_EQ(WideString(bytes).Utf32(), U"\ufffdz");
    // A low surrogate before a high one makes no pair.
    EXPECT_EQ(WideString(std::u16string{0xdc00, 0xd800}).Utf32(), U"\ufffd\ufffd");
}

TEST(Strings, ParseOnlyWhole32BitIntegers)
{
    bool isNumber = false;
    EXPECT_EQ(PMString("-2147483648").GetAsNumber(&isNumber), INT32_MIN);
    EXPECT_TRUE(isNumber);
    // The last is `INT32_MAX` plus one.
    for (const char* text : {"", "x", "12x", "1.5", "2147483648"}) {
        EXPECT_EQ(PMString(text).GetAsNumber(&isNumber), 0) << text;
        EXPECT_FALSE(isNumber) << text;
    }
}
