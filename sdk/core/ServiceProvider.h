#pragma once

#include "sdk/core/CPMUnknown.h"
#include "sdk/core/PMString.h"

/// Announces its boss to the host as a provider of one or more services. What the host makes of the flag,
/// the mode and the kind is not known to us.
class IK2ServiceProvider : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x101)};

    /// Replaces `name` with the provider's name, as plain text or as a string key.
    virtual void GetName(PMString* name) = 0;  // slot 1
    virtual ServiceID GetServiceID() = 0;      // slot 2
    virtual int32_t GetProviderFlag() = 0;     // slot 3
    virtual int32_t GetProviderMode() = 0;     // slot 4
    /// Whether `GetServiceIDs`, rather than `GetServiceID`, names the services.
    virtual int32_t HasMultipleIDs() = 0;  // slot 5
    /// Appends every service provided.
    virtual void GetServiceIDs(K2Vector<ServiceID>& services) = 0;  // slot 6
    virtual int32_t GetProviderKind() = 0;                          // slot 7

    virtual ~IK2ServiceProvider() = default;
};

/// The base of a provider. Unless overridden, it provides the one service of `GetServiceID`.
class CServiceProvider : public CPMUnknown<IK2ServiceProvider> {
public:
    using CPMUnknown::CPMUnknown;

    int32_t GetProviderFlag() override { return 0; }
    int32_t GetProviderMode() override { return 0; }
    int32_t HasMultipleIDs() override { return 0; }
    void GetServiceIDs(K2Vector<ServiceID>& services) override { services.push_back(GetServiceID()); }
    int32_t GetProviderKind() override { return 0; }
};

inline constexpr PMIID IID_ISERVICEREGISTRY{0x120};

/// Finds the providers of a service. On the session.
class IServiceRegistry : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_ISERVICEREGISTRY;

    /// The provider of `service` whose boss is of class `provider`; nil when there is none.
    virtual IK2ServiceProvider* QueryProvider(ServiceID service, ClassID provider) = 0;  // slot 1
};
