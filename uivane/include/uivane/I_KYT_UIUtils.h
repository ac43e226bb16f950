#pragma once

#include "sdk/ui/Widgets.h"
#include "uivane/UivaneIDs.h"

/// Drives the widgets of panels and dialogs by their IDs. Get it with `QueryUtility<I_KYT_UIUtils>()`.
///
/// A widget is searched for at any depth below `container`. A nil container, or a widget that is missing or
/// of the wrong kind, gives 1, false or nil; the widget and the caller's outputs are then as they were.
class I_KYT_UIUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_UIUTILS;

    /// Sets a widget's value. `panel` is any interface of the panel.
    virtual ResultCode SetWidgetValue(IPMUnknown* panel, const WidgetID& widget, int32_t value) = 0;

    /// Enables or disables a widget, unless it is so already.
    virtual ResultCode EnableWidget(IWidgetContainer* container, const WidgetID& widget, bool enable) = 0;

    /// Shows or hides a widget, unless it is so already.
    virtual ResultCode ShowWidget(IWidgetContainer* container, const WidgetID& widget, bool show) = 0;

    /// The container of a panel. It carries no reference, and is valid while the host keeps the panel.
    virtual IWidgetContainer* FindPanelContainer(WidgetID panel) = 0;

    /// Sets a widget's text, after marking the caller's own string as not translatable.
    virtual Bool16 SetWidgetText(IWidgetContainer* container, WidgetID widget, PMString& text) = 0;

    /// Copies a widget's text to `text`.
    virtual Bool16 GetWidgetText(IWidgetContainer* container, WidgetID widget, PMString& text) = 0;

    /// Adds one entry to a list, as `AddListItems` does.
    virtual ResultCode AddListItem(IWidgetContainer* container, WidgetID widget, const PMString& text) = 0;

    /// Adds copies of the strings to a list, in order, marked as not translatable.
    virtual ResultCode AddListItems(IWidgetContainer* container, WidgetID widget,
                                    const K2Vector<PMString>& strings) = 0;

    /// Removes all entries of a list.
    virtual ResultCode ClearList(IWidgetContainer* container, WidgetID widget) = 0;

    /// Selects whatever index the list gives for `text`. Gives 0 even if the list does not hold the text.
    virtual ResultCode SelectListItemByText(IWidgetContainer* container, WidgetID widget,
                                            const PMString& text) = 0;

    /// Selects the entry at `index`, which is passed on untested. Gives 0 even if there is no such entry.
    virtual ResultCode SelectListItem(IWidgetContainer* container, WidgetID widget, int32_t index) = 0;

    /// Writes the index of the selected entry, negative when there is none. A nil `index` gives 1.
    virtual ResultCode GetSelectedListIndex(IWidgetContainer* container, WidgetID widget, int32_t* index) = 0;

    /// Copies the selected entry to `text`. Gives 1 when nothing is selected.
    virtual ResultCode GetSelectedListText(IWidgetContainer* container, WidgetID widget, PMString& text) = 0;

    /// A widget's view. It carries no reference, and is valid while the host keeps the widget.
    virtual IWidgetView* FindWidgetView(IWidgetContainer* container, WidgetID widget) = 0;

    /// Opens the dialog that a plug-in declares as a 'VIEW' resource; 1 when the host builds none. `option`
    /// goes to the dialog manager unchanged. The dialog belongs to the host.
    virtual ResultCode OpenDialogFromResource(PluginID plugIn, int32_t resource, int32_t option) = 0;

    /// Checks a box when `on` is exactly 1 and clears it otherwise, unless it is so already.
    virtual ResultCode SetCheckState(IWidgetContainer* container, WidgetID widget, Bool16 on) = 0;
};
