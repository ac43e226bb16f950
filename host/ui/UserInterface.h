#pragma once

// Panels, dialogs and actions, without a window system.

#include "host/ui/Widget.h"
#include "sdk/ui/PanelsAndDialogs.h"

namespace minihost {

/// On the application.
class PanelManager : public Facet<IPanelManager> {
public:
    using Facet::Facet;

    IPMUnknown* FindPanel(const WidgetID& panel) const override;

    /// Builds a panel, which stays until the host ends. Throws if it names a boss that is no widget.
    Widget& AddPanel(const WidgetDeclaration& panel);

private:
    std::vector<BossPtr> panels_;
};

/// A dialog stays open until the host ends. What it was asked for with is kept for inspection.
class Dialog : public Facet<IDialogWindow> {
public:
    using Facet::Facet;

    void Open(int32_t) override { isOpen = true; }

    BossPtr root;
    ResourceAddress resource;
    int32_t option = 0;
    bool isOpen = false;
};

/// On the application.
class DialogManager : public Facet<IDialogManager> {
public:
    using Facet::Facet;

    IDialogWindow* BuildDialog(const ResourceAddress& view, const int32_t& option, Bool16, Bool16) override;

    std::vector<InterfacePtr<Dialog>> dialogs;
};

/// Does what choosing the action's menu entry would; false when no plug-in declares and handles it.
bool InvokeAction(Host& host, ActionID action);

void InstallUserInterface(Host& host);

}  // namespace minihost
