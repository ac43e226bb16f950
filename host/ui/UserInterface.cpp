/*
 * Builds panels and dialogs from what plug-ins declare, and runs their actions. AddPanel keeps
 * each panel it builds, and FindPanel searches those. Dialogs are kept in the same way, so the
 * pointers given out are backed by the managers, which both sit on the application's boss.
 */
#include "host/ui/UserInterface.h"

#include "host/Host.h"
#include "sdk/ui/Actions.h"

namespace minihost {
namespace {

constexpr ClassID kDialogBoss{StandInID(0x710)};

// The identifier and the locale must both match, with no fallback to another locale.
const ViewDeclaration* FindView(const Host& host, const ResourceAddress& address)
{
    const Declarations* const plugIn = host.plugIns.FindPlugIn(address.plugIn);
    if (!plugIn || address.type != kViewResourceType)
        return nullptr;
    for (const ViewDeclaration& view : plugIn->views) {
        if (view.id == address.id && view.locale == address.locale)
            return &view;
    }
    return nullptr;
}

}  // namespace

IPMUnknown* PanelManager::FindPanel(const WidgetID& panel) const
{
    // If two panels share an identifier, the one added first is found.
    for (const BossPtr& boss : panels_) {
        if (boss->Find<Widget>()->id == panel)
            return Lend<Widget>(boss.get());
    }
    return nullptr;
}

Widget& PanelManager::AddPanel(const WidgetDeclaration& panel)
{
    BossPtr boss = Widget::Build(GetHost(), panel);
    // Thrown before the panel is stored, so a failed one leaves no trace in the list.
    if (!boss)
        throw std::invalid_argument("panel " + Hex(panel.id) + " names a boss that is no widget");
    return *panels_.emplace_back(std::move(boss))->Find<Widget>();
}

IDialogWindow* DialogManager::BuildDialog(const ResourceAddress& view, const int32_t& option, Bool16, Bool16)
{
    const ViewDeclaration* const declaration = FindView(GetHost(), view);
    BossPtr root = declaration ? Widget::Build(GetHost(), declaration->root) : BossPtr();
    // The monitor is asked last, so a view that is unknown or cannot be built does not reach it.
    if (!root || !GetHost().monitor.AdmitHandOut<IDialogWindow>())
        return nullptr;

    Dialog& dialog = *dialogs.emplace_back(GetHost().objects.Make<Dialog>(kDialogBoss));
    dialog.root = std::move(root);
    dialog.resource = view;
    dialog.option = option;
    return &dialog;
}

bool InvokeAction(Host& host, ActionID action)
{
    const auto* const declaration =
        host.plugIns.FindDeclared(&Declarations::actions, [action](const ActionDeclaration& candidate) {
            return candidate.id == action;
        });
    if (!declaration)
        return false;
    const auto component = host.objects.Make<IActionComponent>(declaration->component);
    if (!component)
        return false;
    // Clears what earlier work left behind, so an error found afterwards stems from this action.
    // The result only says that the action was handled, not that it succeeded.
    host.ClearGlobalError();
    component->HandleAction(/*context=*/nullptr, action);
    return true;
}

void InstallUserInterface(Host& host)
{
    InstallWidgets(host);
    host.objects.catalogue.Bind(kApplicationBoss, Facets<PanelManager, DialogManager>());
    host.objects.catalogue.Bind(kDialogBoss, Facets<Dialog>());
}

}  // namespace minihost
