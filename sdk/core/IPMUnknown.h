#pragma once

#include "sdk/core/BasicTypes.h"

/// The root of every interface. An object of the host, a boss, is a set of interfaces that share one
/// reference count.
///
/// Throughout the SDK, an operation named `Query…` or `Create…` hands out a reference that the caller
/// releases; other pointers are lent. A `// slot N` comment gives an operation's position among its
/// interface's own operations in the host, where that is known.
///
/// A parameter called `option` is one for which the plug-ins pass a value whose meaning to the host is not
/// known to us. The stand-in does not act on it.
class IPMUnknown {
public:
    /// Asking any interface for this ID gives the boss itself.
    static constexpr PMIID kBossIID{0x132};

    /// The interface `iid` of the same boss, with a reference; nil when the boss has none.
    virtual IPMUnknown* QueryInterface(PMIID iid) const = 0;
    virtual void AddRef() const = 0;
    /// Gives up one reference. The last one destroys the boss.
    virtual void Release() const = 0;

protected:
    ~IPMUnknown() = default;
};
