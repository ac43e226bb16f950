#pragma once

#include "host/core/Data.h"
#include "sdk/graphics/Pictures.h"

namespace minihost {

struct OpacityData : Facet<IOpacityData> {
    using Facet::Facet;

    void SetReal(PMReal value) override { transparency = value; }
    void SetInteger(int32_t option) override { options = {option}; }

    PMReal transparency = 0;
    Options options;
};

/// Defines the views on pictures and their links, and the opacity command.
void InstallPictures(Host& host);

}  // namespace minihost
