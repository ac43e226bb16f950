#pragma once

#include "host/core/Boss.h"
#include "sdk/core/Session.h"

#include <cstdio>
#include <map>
#include <string>

namespace minihost {

/// The implementations and the classes of boss that the host knows, its own and the plug-ins'.
struct Catalogue {
    std::map<ImplementationID, FactoryRecord> records;
    std::map<ClassID, Bindings> classes;

    /// Adds to a class, which it defines if need be. Throws if the class has one of the interfaces already.
    void Bind(ClassID boss, const Bindings& bindings);
    bool Binds(ClassID boss, PMIID iid) const;
};

/// Builds bosses and counts the references to them.
class ObjectModel final : public IObjectModel {
public:
    explicit ObjectModel(Host& host) : host_(host) {}

    Catalogue catalogue;

    /// Nil for an unknown class.
    BossPtr Create(ClassID boss, const UIDRef& ref = UIDRef::gNull);
    /// `Create` at a plug-in's request, which the monitor sees and may refuse.
    BossPtr CreateOnRequest(ClassID boss);

    /// These two give an interface or implementation of the new boss; nil when it lacks that.
    template <class T>
    InterfacePtr<T> Make(ClassID boss)
    {
        return Share(FindOn<T>(Create(boss).get()));
    }

    template <class T>
    InterfacePtr<T> MakeOnRequest(ClassID boss)
    {
        return Share(FindOn<T>(CreateOnRequest(boss).get()));
    }

    /// Gives a living boss the interfaces that its class has gained since it was built.
    void Complete(Boss& boss);

    /// The references to all bosses together.
    int64_t CountReferences() const { return references_; }

private:
    friend class Boss;

    Host& host_;
    int64_t references_ = 0;
};

/// "0x155b04", for messages.
template <class Kind>
std::string Hex(IDType<Kind> id)
{
    char text[sizeof "0xffffffff"];
    std::snprintf(text, sizeof text, "0x%x", id.Number());
    return text;
}

}  // namespace minihost
