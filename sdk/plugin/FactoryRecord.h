#pragma once

#include "sdk/core/IPMUnknown.h"

#include <memory>
#include <new>

/// How the host makes and destroys objects of one implementation class, in memory of its own.
struct FactoryRecord {
    ImplementationID id;
    /// Constructs the object in `memory`; nil memory gives nil.
    IPMUnknown* (*create)(void* memory, IPMUnknown* boss);
    /// Runs the destructor and leaves the memory to the host.
    void (*destroy)(void* memory);
    uint32_t (*size)();
    uint32_t reserved[3] = {};
};

template <class Implementation>
constexpr FactoryRecord RecordFor(ImplementationID id)
{
    static_assert(alignof(Implementation) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    return {
        .id = id,
        .create = [](void* memory, IPMUnknown* boss) -> IPMUnknown* {
            return memory ? new (memory) Implementation(boss) : nullptr;
        },
        .destroy = [](void* memory) { std::destroy_at(static_cast<Implementation*>(memory)); },
        .size = []() -> uint32_t { return sizeof(Implementation); },
    };
}

/// Receives a plug-in's records while it is loaded. On the session.
class IFactoryRegistry : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x104};

    virtual void Register(const FactoryRecord& record) = 0;
};
