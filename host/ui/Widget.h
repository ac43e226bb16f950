#pragma once

#include "host/core/Boss.h"
#include "sdk/plugin/Declarations.h"
#include "sdk/ui/Widgets.h"

namespace minihost {

/// The state of a widget, on its boss. The widget interfaces are views on it.
class Widget : public Facet<IPMUnknown> {
public:
    static constexpr PMIID kIID{StandInID(0x704)};
    static constexpr int32_t kNothingSelected = -1;

    using Facet::Facet;

    /// Builds a widget with all its descendants.
    static BossPtr Build(Host& host, const WidgetDeclaration& declaration);

    /// Searches depth first, at most `depth` levels down.
    Widget* FindDescendant(WidgetID wanted, int32_t depth = INT32_MAX) const;

    WidgetID id;
    bool enabled = true;
    bool visible = true;
    PMString text;
    int32_t value = 0;
    IWidgetCheckState::State checkState = IWidgetCheckState::State::kOff;
    std::vector<PMString> entries;
    int32_t selected = kNothingSelected;
    std::vector<BossPtr> children;

    /// How often the widget has been told to change, and so would have been redrawn.
    int32_t changes = 0;
};

void InstallWidgets(Host& host);

}  // namespace minihost
