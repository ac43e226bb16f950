#pragma once

// The interfaces of a widget, all on its one boss. Where an operation takes a `flag`, the plug-ins
// pass fixed values whose meaning to the host is not known to us.

#include "sdk/core/IPMUnknown.h"
#include "sdk/core/PMString.h"

/// The widgets inside a panel or dialog.
class IWidgetContainer : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x607};

    /// The widget `id` at most `depth` levels down, lent; nil when there is none.
    virtual IPMUnknown* FindDescendant(const WidgetID& id, int32_t depth) const = 0;  // slot 8
};

class IWidgetView : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x601};

    virtual void Show(Bool16 flag) = 0;                        // slot 44
    virtual void Hide() = 0;                                   // slot 45
    virtual Bool16 IsVisible(Bool16 flag) const = 0;           // slot 47
    virtual void SetEnabled(Bool16 enabled, Bool16 flag) = 0;  // slot 49
    virtual Bool16 IsEnabled() const = 0;                      // slot 52
};

class IWidgetText : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x603};

    virtual void SetText(const PMString& text, Bool16 flag1, Bool16 flag2, Bool16 flag3) = 0;  // slot 1
    virtual const PMString& GetText() const = 0;                                               // slot 2
};

class IWidgetValue : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x62f};

    virtual void SetValue(const int32_t& value) = 0;  // slot 10
};

class IWidgetCheckState : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x62b};

    /// The host has further states.
    enum class State : int32_t { kOff = 0, kOn = 2 };

    virtual void SetState(State state, Bool16 flag1, Bool16 flag2) = 0;  // slot 4
    virtual State GetState() const = 0;                                  // slot 8
};

class IListSelection : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x636};

    virtual void Select(int32_t index, Bool16 flag1, Bool16 flag2) = 0;  // slot 1
    /// The index of the selected entry; negative when there is none.
    virtual int32_t GetSelectedIndex() const = 0;  // slot 4
};

class IListStrings : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x637};

    /// The position at which the plug-ins add. The stand-in takes it for the end of the list.
    static constexpr int32_t kAddPosition = -2;

    virtual void Add(const PMString& text, int32_t position, Bool16 flag1, Bool16 flag2) = 0;  // slot 1
    virtual void Clear(Bool16 flag1, Bool16 flag2) = 0;                                        // slot 3
    virtual PMString GetStringAt(int32_t index) const = 0;                                     // slot 4
    /// Negative when the list does not hold `text`.
    virtual int32_t IndexOf(const PMString& text, Bool16 flag) const = 0;  // slot 6
};
