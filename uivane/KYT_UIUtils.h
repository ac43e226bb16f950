/*
 * Declares the implementation of the widget utility interface. It has no fields: each call looks
 * its widget up again from the container it is given, so calls need no particular order.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "sdk/core/InterfacePtr.h"
#include "uivane/I_KYT_UIUtils.h"

namespace uivane {

// The base template supplies what `IPMUnknown` asks for, which leaves only the utility's own
// methods to write here.
class KYT_UIUtils : public CPMUnknown<I_KYT_UIUtils> {
public:
    using CPMUnknown::CPMUnknown;

    ResultCode SetWidgetValue(IPMUnknown* panel, const WidgetID& widget, int32_t value) override;
    ResultCode EnableWidget(IWidgetContainer* container, const WidgetID& widget, bool enable) override;
    ResultCode ShowWidget(IWidgetContainer* container, const WidgetID& widget, bool show) override;
    // Starts from the application and needs no container; what it returns can be passed to the
    // methods that take one.
    IWidgetContainer* FindPanelContainer(WidgetID panel) override;
    Bool16 SetWidgetText(IWidgetContainer* container, WidgetID widget, PMString& text) override;
    Bool16 GetWidgetText(IWidgetContainer* container, WidgetID widget, PMString& text) override;
    ResultCode AddListItem(IWidgetContainer* container, WidgetID widget, const PMString& text) override;
    ResultCode AddListItems(IWidgetContainer* container, WidgetID widget,
                            const K2Vector<PMString>& strings) override;
    ResultCode ClearList(IWidgetContainer* container, WidgetID widget) override;
    ResultCode SelectListItemByText(IWidgetContainer* container, WidgetID widget,
                                    const PMString& text) override;
    ResultCode SelectListItem(IWidgetContainer* container, WidgetID widget, int32_t index) override;
    ResultCode GetSelectedListIndex(IWidgetContainer* container, WidgetID widget, int32_t* index) override;
    ResultCode GetSelectedListText(IWidgetContainer* container, WidgetID widget, PMString& text) override;
    // The reference taken during the search is dropped before the return, so a caller must not
    // release the result. Code in this class that goes on using the view takes `QueryView`
    // instead.
    IWidgetView* FindWidgetView(IWidgetContainer* container, WidgetID widget) override;
    ResultCode OpenDialogFromResource(PluginID plugIn, int32_t resource, int32_t option) override;
    ResultCode SetCheckState(IWidgetContainer* container, WidgetID widget, Bool16 on) override;

private:
    /// `FindWidgetView` with a reference.
    InterfacePtr<IWidgetView> QueryView(IWidgetContainer* container, WidgetID widget);
};

}  // namespace uivane
