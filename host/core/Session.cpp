/*
 * Binds the session, application and utilities classes in the catalogue, and leads a caller from
 * the session to the application and on to its open documents and panels.
 */
#include "host/core/Session.h"

#include "host/Host.h"
#include "sdk/document/Documents.h"
#include "sdk/ui/PanelsAndDialogs.h"

namespace minihost {
namespace {

class Session : public Facet<ISession> {
public:
    using Facet::Facet;

    IApplication* QueryApplication() const override
    {
        return HandOut<IApplication>(&GetHost().ApplicationBoss());
    }

    IPMUnknown* QueryScriptAnchor() const override { return QueryApplication(); }
};

class Application : public Facet<IApplication> {
public:
    using Facet::Facet;

    // Looks on the application's own boss for an interface that is not bound here, so another area
    // must bind it to `kApplicationBoss`.
    IOpenDocuments* QueryOpenDocuments() const override { return HandOut<IOpenDocuments>(&GetBoss()); }
    IPanelManager* QueryPanelManager() const override { return HandOut<IPanelManager>(&GetBoss()); }
};

}  // namespace

void InstallSession(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kSessionBoss, Facets<Session, ServiceRegistry>());
    catalogue.Bind(kApplicationBoss, Facets<Application>());
    catalogue.Bind(kHostUtilitiesBoss, {});
}

}  // namespace minihost
