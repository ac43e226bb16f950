/*
 * Answers which bosses provide a service. AdoptNewClasses walks the catalogue and builds a boss
 * for each class that binds IK2ServiceProvider, and the lookups then search that map. What a
 * provider offers is asked of it at every lookup, not stored. A class bound after the last
 * AdoptNewClasses stays unknown to the lookups until the next one.
 */
#include "host/core/ServiceRegistry.h"

#include "host/Host.h"

#include <algorithm>

namespace minihost {
namespace {

bool Provides(const Boss& boss, ServiceID service)
{
    // The bosses passed in come from `providers_`, whose classes bind this interface, so the
    // result is dereferenced untested.
    IK2ServiceProvider& provider = *boss.Find<IK2ServiceProvider>();
    if (!provider.HasMultipleIDs())
        return provider.GetServiceID() == service;
    K2Vector<ServiceID> services;
    provider.GetServiceIDs(services);
    return std::ranges::count(services, service) > 0;
}

}  // namespace

IK2ServiceProvider* ServiceRegistry::QueryProvider(ServiceID service, ClassID provider)
{
    return HandOut<IK2ServiceProvider>(FindProvider(service, provider));
}

void ServiceRegistry::AdoptNewClasses()
{
    ObjectModel& objects = GetHost().objects;
    for (const auto& [boss, bindings] : objects.catalogue.classes) {
        // Skipping classes already in the map keeps their bosses, and so pointers given out
        // earlier, as they are.
        if (!providers_.contains(boss) && objects.catalogue.Binds(boss, IK2ServiceProvider::kIID))
            providers_.emplace(boss, objects.Create(boss));
    }
}

std::vector<Boss*> ServiceRegistry::ProvidersOf(ServiceID service) const
{
    std::vector<Boss*> found;
    for (const auto& [id, boss] : providers_) {
        if (Provides(*boss, service))
            found.push_back(boss.get());
    }
    return found;
}

Boss* ServiceRegistry::FindProvider(ServiceID service, ClassID provider) const
{
    const auto found = providers_.find(provider);
    return found != providers_.end() && Provides(*found->second, service) ? found->second.get() : nullptr;
}

std::string ServiceRegistry::NameOf(const Boss& provider) const
{
    PMString name;
    provider.Find<IK2ServiceProvider>()->GetName(&name);
    return GetHost().plugIns.Translate(name);
}

}  // namespace minihost
