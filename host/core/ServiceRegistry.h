#pragma once

#include "host/core/ObjectModel.h"
#include "sdk/core/ServiceProvider.h"

#include <map>

namespace minihost {

/// Keeps one boss of every class that carries a service provider. On the session.
class ServiceRegistry : public Facet<IServiceRegistry> {
public:
    using Facet::Facet;

    IK2ServiceProvider* QueryProvider(ServiceID service, ClassID provider) override;

    /// Builds the providers among the classes that the host has learnt of since the last call.
    void AdoptNewClasses();

    /// The providers of `service`, by class ID.
    std::vector<Boss*> ProvidersOf(ServiceID service) const;
    /// Nil unless there is a boss of that class and it provides `service`.
    Boss* FindProvider(ServiceID service, ClassID provider) const;
    /// A provider's name as the user sees it.
    std::string NameOf(const Boss& provider) const;

private:
    std::map<ClassID, BossPtr> providers_;
};

}  // namespace minihost
