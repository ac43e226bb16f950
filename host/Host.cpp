/*
 * Assembles the host from its parts and takes it down again. The constructor links the SDK to this
 * object, lets each part install itself, and only then creates the three lasting objects: session,
 * application and utilities. AdoptNewClasses brings these up to date when classes are added, and
 * ShutDown releases them in reverse order.
 */
#include "host/Host.h"

#include "host/SdkLink.h"
#include "host/core/Files.h"
#include "host/core/Streams.h"
#include "host/document/Lifecycle.h"
#include "host/document/OpenDocuments.h"
#include "host/graphics/Export.h"
#include "host/graphics/Pictures.h"
#include "host/graphics/Snapshot.h"
#include "host/layout/Import.h"
#include "host/layout/ItemCommands.h"
#include "host/layout/Items.h"
#include "host/layout/Pages.h"
#include "host/layout/Spreads.h"
#include "host/scripting/Scripting.h"
#include "host/text/Composers.h"
#include "host/text/Lines.h"
#include "host/text/Stories.h"
#include "host/text/Styles.h"
#include "host/ui/UserInterface.h"

namespace minihost {

Host::Host() : sdkLink_(LinkSdkTo(*this))
{
    InstallSession(*this);
    InstallFactoryRegistry(*this);
    InstallFiles(*this);
    InstallStreams(*this);
    InstallDocuments(*this);
    InstallLifecycle(*this);
    InstallPages(*this);
    InstallSpreads(*this);
    InstallItems(*this);
    InstallItemCommands(*this);
    InstallImport(*this);
    InstallPictures(*this);
    InstallStyles(*this);
    InstallStories(*this);
    InstallComposers(*this);
    InstallLines(*this);
    InstallSnapshots(*this);
    InstallExport(*this);
    InstallScripting(*this);
    InstallUserInterface(*this);

    session_ = objects.Create(kSessionBoss);
    application_ = objects.Create(kApplicationBoss);
    utilities_ = objects.Create(kHostUtilitiesBoss);
    // Must follow all three creations, since it dereferences each of the objects.
    AdoptNewClasses();
}

Host::~Host()
{
    ShutDown();
}

// May run twice, by an explicit call and again from the destructor; the second time application_
// is empty and the scripting step is skipped.
void Host::ShutDown()
{
    monitor = {};
    // Scripting is reached through the host, so its providers are dropped while the application
    // and session still exist.
    if (application_)
        Scripting::Of(*this).DropProviders();
    utilities_ = {};
    application_ = {};
    session_ = {};
}

// Not to be called after ShutDown, which leaves the three pointers empty.
void Host::AdoptNewClasses()
{
    for (Boss* boss : {session_.get(), application_.get(), utilities_.get()})
        objects.Complete(*boss);
    Services().AdoptNewClasses();
}

}  // namespace minihost
