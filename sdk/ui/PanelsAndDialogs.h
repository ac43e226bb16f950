#pragma once

#include "sdk/ui/Widgets.h"

class IPanelManager : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x701)};

    /// The widget of a panel, lent; nil when there is none.
    virtual IPMUnknown* FindPanel(const WidgetID& panel) const = 0;  // slot 9
};

class WLocaleSetting {
public:
    /// The language of the user interface.
    static PMLocaleId GetLocale();
};

inline constexpr uint32_t kViewResourceType = FourCharCode("VIEW");

/// Names a resource of a plug-in.
struct ResourceAddress {
    PMLocaleId locale;
    PluginID plugIn;
    uint32_t type = 0;
    int32_t id = 0;
    Bool16 flag = false;
};

class IDialogWindow : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x702)};

    virtual void Open(int32_t option) = 0;  // slot 3
};

/// On the application.
class IDialogManager : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x11c};

    /// A dialog, not yet open, built from a view resource; nil when there is no such resource. The host
    /// keeps the dialog, and the caller gets no reference.
    virtual IDialogWindow* BuildDialog(const ResourceAddress& view, const int32_t& option, Bool16 flag1,
                                       Bool16 flag2) = 0;  // slot 2
};
