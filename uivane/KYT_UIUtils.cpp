/*
 * Finds widgets by ID below a container and reads or changes them through the interface that fits
 * the task. Most calls go through `QueryView`, query the interface they need from the view, and
 * test just the last pointer, since a nil passes along the chain of queries. Nothing is written to
 * a widget or an output before that test. Panels and dialogs are reached from the session's
 * application instead. No state is kept between calls.
 */
#include "KYT_UIUtils.h"

#include "sdk/core/Session.h"
#include "sdk/ui/PanelsAndDialogs.h"

namespace uivane {
namespace {

// Serves as the depth limit of a search, large enough to act as none for ordinary panels.
constexpr int32_t kAnyDepth = 9999;

// Gives an empty pointer when there is no session, so callers have one case to test.
InterfacePtr<IApplication> QueryApplication()
{
    const ISession* const session = GetExecutionContextSession();
    return InterfacePtr(session ? session->QueryApplication() : nullptr);
}

}  // namespace

// Turns the bare pointer of `FindWidgetView` into a counted one, which holds the view while the
// caller works with it.
InterfacePtr<IWidgetView> KYT_UIUtils::QueryView(IWidgetContainer* container, WidgetID widget)
{
    return Query<IWidgetView>(FindWidgetView(container, widget));
}

ResultCode KYT_UIUtils::SetWidgetValue(IPMUnknown* panel, const WidgetID& widget, int32_t value)
{
    // The panel may come as any of its interfaces, so the container has to be queried before the
    // search.
    const auto container = Query<IWidgetContainer>(panel);
    const auto data = Query<IWidgetValue>(QueryView(container.get(), widget));
    if (!data)
        return kFailure;
    data->SetValue(value);
    return kSuccess;
}

ResultCode KYT_UIUtils::EnableWidget(IWidgetContainer* container, const WidgetID& widget, bool enable)
{
    const auto view = QueryView(container, widget);
    if (!view)
        return kFailure;
    // `enable` is converted to the host's Bool16 for the comparison; a widget already in the
    // wanted state gets no call.
    if (view->IsEnabled() != Bool16{enable})
        view->SetEnabled(enable, /*flag=*/1);
    return kSuccess;
}

ResultCode KYT_UIUtils::ShowWidget(IWidgetContainer* container, const WidgetID& widget, bool show)
{
    const auto view = QueryView(container, widget);
    if (!view)
        return kFailure;
    // Acts only on a difference: a visible widget that should show, or a hidden one that should
    // not, passes both branches untouched.
    if (view->IsVisible(/*flag=*/0) && !show)
        view->Hide();
    else if (!view->IsVisible(/*flag=*/0) && show)
        view->Show(/*flag=*/1);
    return kSuccess;
}

IWidgetContainer* KYT_UIUtils::FindPanelContainer(WidgetID panel)
{
    const auto application = QueryApplication();
    if (!application)
        return nullptr;
    const InterfacePtr panels(application->QueryPanelManager());
    if (!panels)
        return nullptr;
    // The host's hold on the panel keeps the container alive.
    return Query<IWidgetContainer>(panels->FindPanel(panel)).get();
}

Bool16 KYT_UIUtils::SetWidgetText(IWidgetContainer* container, WidgetID widget, PMString& text)
{
    const auto data = Query<IWidgetText>(QueryView(container, widget));
    if (!data)
        return false;
    // Has to come before `SetText`, so that the widget receives the text as literal and not as a
    // key to translate. Coming after the test, it leaves the caller's string alone when the widget
    // is missing.
    text.SetTranslatable(false);
    data->SetText(text, /*flag1=*/1, /*flag2=*/1, /*flag3=*/1);
    return true;
}

Bool16 KYT_UIUtils::GetWidgetText(IWidgetContainer* container, WidgetID widget, PMString& text)
{
    const auto data = Query<IWidgetText>(QueryView(container, widget));
    if (!data)
        return false;
    text = data->GetText();
    return true;
}

ResultCode KYT_UIUtils::AddListItem(IWidgetContainer* container, WidgetID widget, const PMString& text)
{
    // A list of one entry gets the same lookup and marking as a longer one.
    return AddListItems(container, widget, {text});
}

ResultCode KYT_UIUtils::AddListItems(IWidgetContainer* container, WidgetID widget,
                                     const K2Vector<PMString>& strings)
{
    const auto selection = Query<IListSelection>(QueryView(container, widget));
    // Queried from the selection, so the one test below covers a missing widget, one that is no
    // list, and a list without strings.
    const auto entries = Query<IListStrings>(selection);
    if (!entries)
        return kFailure;
    // `entry` is a copy, which keeps the mark off the caller's strings. With no strings the loop
    // does nothing and the result is still success.
    for (PMString entry : strings) {
        entry.SetTranslatable(false);
        entries->Add(entry, IListStrings::kAddPosition, /*flag1=*/1, /*flag2=*/1);
    }
    return kSuccess;
}

ResultCode KYT_UIUtils::ClearList(IWidgetContainer* container, WidgetID widget)
{
    const auto selection = Query<IListSelection>(QueryView(container, widget));
    const auto entries = Query<IListStrings>(selection);
    if (!entries)
        return kFailure;
    entries->Clear(/*flag1=*/1, /*flag2=*/1);
    return kSuccess;
}

ResultCode KYT_UIUtils::SelectListItemByText(IWidgetContainer* container, WidgetID widget,
                                             const PMString& text)
{
    const auto selection = Query<IListSelection>(QueryView(container, widget));
    const auto entries = Query<IListStrings>(selection);
    if (!entries)
        return kFailure;
    selection->Select(entries->IndexOf(text, /*flag=*/0), /*flag1=*/1, /*flag2=*/1);
    return kSuccess;
}

ResultCode KYT_UIUtils::SelectListItem(IWidgetContainer* container, WidgetID widget, int32_t index)
{
    // Selecting by index needs no strings, so a list without `IListStrings` works here but fails
    // in `SelectListItemByText`.
    const auto selection = Query<IListSelection>(QueryView(container, widget));
    if (!selection)
        return kFailure;
    selection->Select(index, /*flag1=*/1, /*flag2=*/1);
    return kSuccess;
}

ResultCode KYT_UIUtils::GetSelectedListIndex(IWidgetContainer* container, WidgetID widget, int32_t* index)
{
    // Tested first, because the index is written through this pointer once the list is found.
    if (!index)
        return kFailure;
    const auto selection = Query<IListSelection>(QueryView(container, widget));
    if (!selection)
        return kFailure;
    *index = selection->GetSelectedIndex();
    return kSuccess;
}

ResultCode KYT_UIUtils::GetSelectedListText(IWidgetContainer* container, WidgetID widget, PMString& text)
{
    const auto selection = Query<IListSelection>(QueryView(container, widget));
    const auto entries = Query<IListStrings>(selection);
    if (!entries)
        return kFailure;
    const int32_t index = selection->GetSelectedIndex();
    // A negative index means no selection; returning here keeps it from `GetStringAt` and leaves
    // `text` as it was.
    if (index < 0)
        return kFailure;
    text = entries->GetStringAt(index);
    return kSuccess;
}

IWidgetView* KYT_UIUtils::FindWidgetView(IWidgetContainer* container, WidgetID widget)
{
    // The container is called directly below, so nil has to be caught here for all callers of
    // `QueryView`.
    if (!container)
        return nullptr;
    // The host's hold on the widget keeps the view alive.
    return Query<IWidgetView>(container->FindDescendant(widget, kAnyDepth)).get();
}

ResultCode KYT_UIUtils::OpenDialogFromResource(PluginID plugIn, int32_t resource, int32_t option)
{
    const auto application = QueryApplication();
    // A missing application ends in an empty `dialogs` too, so one test serves both.
    const auto dialogs = Query<IDialogManager>(application);
    if (!dialogs)
        return kFailure;

    // Names the view by the current locale as well as by plug-in and ID, so the host can pick the
    // one for the user's language.
    const ResourceAddress view{
        .locale = WLocaleSetting::GetLocale(),
        .plugIn = plugIn,
        .type = kViewResourceType,
        .id = resource,
        .flag = true,
    };
    IDialogWindow* const dialog = dialogs->BuildDialog(view, option, /*flag1=*/1, /*flag2=*/1);
    if (!dialog)
        return kFailure;
    dialog->Open(/*option=*/0);
    return kSuccess;
}

ResultCode KYT_UIUtils::SetCheckState(IWidgetContainer* container, WidgetID widget, Bool16 on)
{
    if (!container)
        return kFailure;
    // Queries the found widget itself without going through its view, hence the separate nil test
    // above.
    const auto data = Query<IWidgetCheckState>(container->FindDescendant(widget, kAnyDepth));
    if (!data)
        return kFailure;
    // Compares with 1 instead of testing for nonzero: a Bool16 of 2 clears the box.
    const auto wanted = on == 1 ? IWidgetCheckState::State::kOn : IWidgetCheckState::State::kOff;
    if (data->GetState() != wanted)
        data->SetState(wanted, /*flag1=*/1, /*flag2=*/1);
    return kSuccess;
}

}  // namespace uivane
