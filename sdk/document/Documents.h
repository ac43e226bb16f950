#pragma once

#include "sdk/core/IDFile.h"
#include "sdk/core/UIDRef.h"

/// A document, on its root object.
class IDocumentRoot : public IPMUnknown {
public:
    static constexpr PMIID kIID{0xe02};

    virtual void GetName(PMString& name) const = 0;  // slot 13
    /// The object that carries the document's preferences and default styles.
    virtual UIDRef GetWorkspace() const = 0;  // slot 15
};

class IDocumentWorkspace : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x2201};
};

/// The preferences `iid` that hold for an object, with a reference; nil when there are none.
IPMUnknown* QueryPreferences(PMIID iid, const UIDRef& context);

inline IPMUnknown* QueryPreferences(PMIID iid, const IPMUnknown* context)
{
    return QueryPreferences(iid, GetUIDRef(context));
}

template <class Preferences, class Context>
InterfacePtr<Preferences> QueryPreferences(const Context& context)
{
    return AdoptAs<Preferences>(QueryPreferences(Preferences::kIID, context));
}

/// The application's open documents. Its entries are lent, and nil for an index out of range. How the host's
/// two ways to an entry differ is not known to us; in the stand-in they are one.
class IOpenDocuments : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x201)};

    virtual int32_t CountEntries(int32_t option) const = 0;        // slot 1
    virtual IPMUnknown* GetCountedEntry(int32_t index) const = 0;  // slot 2
    virtual IPMUnknown* GetEntry(int32_t index) const = 0;         // slot 3
};

inline constexpr PMIID IID_IFRONTDOCUTILS{0x1d03e};

class IFrontDocumentUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_IFRONTDOCUTILS;

    /// Lent; nil when no document is open.
    virtual IDocumentRoot* GetFrontDocument() const = 0;  // slot 2
};

/// Gives the document of its item list the name in its `IStringData`.
inline constexpr ClassID kRenameDocumentCmdBoss{0xe09};
