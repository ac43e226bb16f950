#pragma once

#include "sdk/core/InterfacePtr.h"

class IOpenDocuments;
class IPanelManager;

/// The application object.
class IApplication : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x102)};

    virtual IOpenDocuments* QueryOpenDocuments() const = 0;  // slot 11
    virtual IPanelManager* QueryPanelManager() const = 0;    // slot 13
};

/// One run of the host. Its boss also carries the host's registries.
class ISession : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x103)};

    virtual IApplication* QueryApplication() const = 0;  // slot 4
    /// The object to which a script object is attached when it is given no parent.
    virtual IPMUnknown* QueryScriptAnchor() const = 0;  // slot 6
};

/// The session, lent; nil when there is none.
ISession* GetExecutionContextSession();

inline constexpr ClassID kHostUtilitiesBoss{StandInID(0x101)};

/// The boss that carries the utilities of the host and of the plug-ins.
class UtilsBoss {
public:
    /// The utility `iid`, with a reference; nil when there is none.
    static IPMUnknown* QueryUtils(PMIID iid);
};

template <class Utility>
InterfacePtr<Utility> QueryUtility()
{
    return AdoptAs<Utility>(UtilsBoss::QueryUtils(Utility::kIID));
}

/// What builds bosses. Plug-ins only pass it on.
class IObjectModel {
protected:
    ~IObjectModel() = default;
};

IObjectModel* GetObjectModelInstance();

/// The interface `iid` of a new boss of class `boss`, with a reference; nil when it cannot be made.
IPMUnknown* CreateObject(ClassID boss, PMIID iid, IObjectModel* model);

template <class Interface>
InterfacePtr<Interface> CreateObject(ClassID boss)
{
    return AdoptAs<Interface>(CreateObject(boss, Interface::kIID, GetObjectModelInstance()));
}
