#pragma once

#include "host/core/Data.h"
#include "sdk/text/Attributes.h"

namespace minihost {

struct FlagAttribute : Facet<IFlagAttribute> {
    using Facet::Facet;

    void Set(Bool16 given) override { flag = given != 0; }

    bool flag = false;
};

struct FontStyleAttribute : Facet<IFontStyleAttribute> {
    using Facet::Facet;

    void Set(const PMString& given, int32_t) override { name = given.Utf8(); }

    std::string name;
};

/// Defines the views on styles, the text attributes, and the command that loads styles.
void InstallStyles(Host& host);

}  // namespace minihost
