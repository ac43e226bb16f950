#include "sdk/core/IDFile.h"

#include <filesystem>

PMString IDFile::GetFileName() const
{
    // By way of UTF-32, which has no lone surrogates for the conversion to throw at.
    return PMString(WideString(std::filesystem::path(path_.Utf32()).filename().u32string()));
}
