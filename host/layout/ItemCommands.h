/*
 * Keeps the arguments of the resize command, of which `Resize` reads the size, and declares the
 * function that defines the item commands.
 */
#pragma once

#include "host/core/Data.h"
#include "sdk/layout/ItemCommands.h"

namespace minihost {

struct ResizeData : Facet<IResizeData> {
    using Facet::Facet;

    void Set(int32_t option1, int32_t option2, const ReferencePoint& givenReference,
             const ResizeValue& givenSize, int32_t option3) override
    {
        reference = givenReference;
        size = givenSize;
        // Replaces the options of an earlier call.
        options = {option1, option2, option3};
    }

    ReferencePoint reference;
    ResizeValue size;
    Options options;
};

void InstallItemCommands(Host& host);

}  // namespace minihost
