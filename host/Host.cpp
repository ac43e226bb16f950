#include "host/Host.h"

#include "host/SdkLink.h"
#include "host/text/Composers.h"
#include "host/ui/UserInterface.h"

namespace minihost {

Host::Host() : sdkLink_(LinkSdkTo(*this))
{
    InstallSession(*this);
    InstallFactoryRegistry(*this);
    InstallComposers(*this);
    InstallUserInterface(*this);

    session_ = objects.Create(kSessionBoss);
    application_ = objects.Create(kApplicationBoss);
    utilities_ = objects.Create(kHostUtilitiesBoss);
    AdoptNewClasses();
}

Host::~Host()
{
    ShutDown();
}

void Host::ShutDown()
{
    monitor = {};
    utilities_ = {};
    application_ = {};
    session_ = {};
}

void Host::AdoptNewClasses()
{
    for (Boss* boss : {session_.get(), application_.get(), utilities_.get()})
        objects.Complete(*boss);
    Services().AdoptNewClasses();
}

}  // namespace minihost
