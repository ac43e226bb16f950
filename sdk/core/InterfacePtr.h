#pragma once

#include "sdk/core/IPMUnknown.h"

#include <utility>

/// Holds one reference to an interface, or nil, and releases it at the end of its scope.
template <class Interface>
class InterfacePtr {
public:
    InterfacePtr() = default;
    /// Takes over the reference that `owned` carries. See `Share` for a lent pointer.
    explicit InterfacePtr(Interface* owned) : pointer_(owned) {}

    InterfacePtr(const InterfacePtr& other) : pointer_(other.pointer_)
    {
        if (pointer_)
            pointer_->AddRef();
    }

    InterfacePtr(InterfacePtr&& other) noexcept : pointer_(other.Detach()) {}

    InterfacePtr& operator=(InterfacePtr other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    ~InterfacePtr()
    {
        if (pointer_)
            pointer_->Release();
    }

    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    Interface& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    /// Hands the reference to the caller and becomes nil.
    [[nodiscard]] Interface* Detach() { return std::exchange(pointer_, nullptr); }

private:
    Interface* pointer_ = nullptr;
};

/// Holds a lent pointer with a reference of its own.
template <class Interface>
InterfacePtr<Interface> Share(Interface* lent)
{
    if (lent)
        lent->AddRef();
    return InterfacePtr<Interface>(lent);
}

/// Takes over the untyped answer to a request for `Interface`.
template <class Interface>
InterfacePtr<Interface> AdoptAs(IPMUnknown* owned)
{
    return InterfacePtr<Interface>(static_cast<Interface*>(owned));
}

/// Another interface of `object`'s boss. A nil object gives nil, so a chain of queries needs one test.
template <class Interface>
InterfacePtr<Interface> Query(const IPMUnknown* object, PMIID iid = Interface::kIID)
{
    return AdoptAs<Interface>(object ? object->QueryInterface(iid) : nullptr);
}

template <class Interface, class Held>
InterfacePtr<Interface> Query(const InterfacePtr<Held>& object, PMIID iid = Interface::kIID)
{
    return Query<Interface>(object.get(), iid);
}
