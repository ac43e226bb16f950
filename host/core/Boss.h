#pragma once

#include "host/core/Monitor.h"
#include "sdk/core/CPMUnknown.h"
#include "sdk/core/UIDRef.h"
#include "sdk/plugin/FactoryRecord.h"

#include <memory>
#include <vector>

namespace minihost {

class Host;

/// One interface of a class of boss, and what implements it.
struct Binding {
    PMIID iid;
    FactoryRecord record;
};
using Bindings = std::vector<Binding>;

/// An object of the host: implementations, built in place from their records, that share a reference count.
/// The boss of a persistent object is a view that lives only as long as someone holds it.
class Boss final : public IPMUnknown {
public:
    /// Nil for nil, and for an object that is on no boss.
    static Boss* Of(const IPMUnknown* object);

    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    void Release() const override;

    Host& GetHost() const { return host_; }
    ClassID GetClass() const { return class_; }
    /// `UIDRef::gNull` unless the object is persistent.
    const UIDRef& GetRef() const { return ref_; }

    /// The host's own way to an interface or implementation: lent, and unseen by the monitor.
    IPMUnknown* Find(PMIID iid) const;

    template <class T>
    T* Find() const
    {
        return static_cast<T*>(Find(T::kIID));
    }

private:
    friend class ObjectModel;

    struct Slot {
        PMIID iid;
        std::unique_ptr<std::byte[]> memory;
        void (*destroy)(void*);
        IPMUnknown* object;
    };

    Boss(Host& host, ClassID bossClass, const UIDRef& ref) : host_(host), class_(bossClass), ref_(ref) {}
    ~Boss();

    void Build(const Binding& binding);

    Host& host_;
    ClassID class_;
    UIDRef ref_;
    std::vector<Slot> slots_;
    mutable int32_t references_ = 0;
};

using BossPtr = InterfacePtr<Boss>;

/// The base of the host's own implementation classes.
template <class Interface>
class Facet : public CPMUnknown<Interface> {
public:
    using CPMUnknown<Interface>::CPMUnknown;

    Boss& GetBoss() const { return static_cast<Boss&>(*this->OwningBoss()); }
    Host& GetHost() const { return GetBoss().GetHost(); }
};

/// Binds each of the host's implementation classes under the ID of its interface.
template <class... Implementations>
Bindings Facets()
{
    return {Binding{Implementations::kIID, RecordFor<Implementations>({})}...};
}

/// The implementation behind another interface of `object`'s boss; nil when there is none.
template <class T>
T* FindOn(const IPMUnknown* object)
{
    const Boss* boss = Boss::Of(object);
    return boss ? boss->Find<T>() : nullptr;
}

/// An interface of `boss`, with a reference; nil when either is missing.
inline IPMUnknown* Referenced(const Boss* boss, PMIID iid)
{
    return boss ? Share(boss->Find(iid)).Detach() : nullptr;
}

/// Whether the monitor lets an operation return an interface of `boss`, which may be nil.
bool MayHandOut(const Boss* boss, PMIID iid);

/// An interface of `boss` as the result of an operation, without a reference.
template <class Interface>
Interface* Lend(const Boss* boss)
{
    return MayHandOut(boss, Interface::kIID) ? boss->Find<Interface>() : nullptr;
}

/// An interface of `boss` as the result of an operation, with a reference.
template <class Interface>
Interface* HandOut(const Boss* boss)
{
    return Share(Lend<Interface>(boss)).Detach();
}

template <class Interface>
Interface* HandOut(const BossPtr& boss)
{
    return HandOut<Interface>(boss.get());
}

}  // namespace minihost
