#pragma once

#include "sdk/core/WideString.h"

#include <cstdint>

/// Text that may be a string key. Before the host shows a string that is marked translatable, it looks the
/// text up in the plug-ins' string tables.
class PMString : public UnicodeSavvyString {
public:
    /// The one value that the plug-ins pass: the text is kept as it is given.
    enum class TranslateDuringCall { kNo = 0 };

    PMString() = default;
    /// From UTF-8; marked translatable.
    explicit PMString(std::string_view utf8, TranslateDuringCall = TranslateDuringCall::kNo)
        : UnicodeSavvyString(utf8), translatable_(true)
    {
    }
    /// From plain text; not translatable.
    explicit PMString(const WideString& text) : UnicodeSavvyString(text) {}

    /// Makes the string the translatable key `key`.
    void SetKey(std::string_view key, TranslateDuringCall translate = TranslateDuringCall::kNo)
    {
        *this = PMString(key, translate);
    }

    void SetTranslatable(bool translatable) { translatable_ = translatable; }
    bool IsTranslatable() const { return translatable_; }

    void AppendW(UTF32TextChar character) { AppendUTF32TextChar(character); }

    /// The whole text as a decimal 32-bit integer; 0 when it is none. `isNumber`, if given, tells which.
    int32_t GetAsNumber(bool* isNumber = nullptr) const;

private:
    bool translatable_ = false;
};

extern const PMString kNullString;
