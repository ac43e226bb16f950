#pragma once

#include "host/core/Data.h"
#include "sdk/layout/Items.h"

namespace minihost {

/// The selected items. On the application.
struct Selection : Facet<IItemSelection> {
    using Facet::Facet;

    void Select(const UIDList& added, int32_t option1, int32_t option2) override;
    void DeselectAll() override { items.clear(); }

    std::vector<UIDRef> items;
    Options options;  ///< Of the last `Select`.
};

/// Defines the views on page items, and the utilities that tell about them.
void InstallItems(Host& host);

}  // namespace minihost
