#pragma once

#include <string>
#include <string_view>
#include <utility>

using UTF32TextChar = char32_t;

/// UTF-16 text: what `WideString` and `PMString` have in common. In every conversion, what is no
/// character (a lone surrogate, a malformed byte) becomes U+FFFD.
class UnicodeSavvyString {
public:
    bool IsEmpty() const { return units_.empty(); }

    /// Appends one character, as a surrogate pair where it needs one.
    void AppendUTF32TextChar(UTF32TextChar character);

    const std::u16string& Utf16() const { return units_; }
    std::u32string Utf32() const;
    std::string Utf8() const;

    /// Compares the text alone.
    friend bool operator==(const UnicodeSavvyString&, const UnicodeSavvyString&) = default;

protected:
    UnicodeSavvyString() = default;
    explicit UnicodeSavvyString(std::u16string units) : units_(std::move(units)) {}
    explicit UnicodeSavvyString(std::string_view utf8);

private:
    std::u16string units_;
};

/// Plain text, which is never translated.
class WideString : public UnicodeSavvyString {
public:
    WideString() = default;
    explicit WideString(std::u16string_view utf16) : UnicodeSavvyString(std::u16string(utf16)) {}
    explicit WideString(std::u32string_view utf32);
    explicit WideString(std::string_view utf8) : UnicodeSavvyString(utf8) {}
    explicit WideString(const UnicodeSavvyString& text) : UnicodeSavvyString(text) {}
};
