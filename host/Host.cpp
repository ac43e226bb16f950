#include "host/Host.h"

#include "host/text/Composers.h"

namespace minihost {

Host::Host()
{
    InstallSession(*this);
    InstallFactoryRegistry(*this);
    InstallComposers(*this);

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

ISession* Host::Session()
{
    return Lend<ISession>(session_.get());
}

IPMUnknown* Host::QueryUtility(PMIID iid)
{
    return monitor.Admit(Request::Kind::kUtility, iid) ? Share(utilities_->Find(iid)).Detach() : nullptr;
}

IPMUnknown* Host::CreateObject(ClassID boss, PMIID iid)
{
    if (!monitor.Admit(Request::Kind::kCreateObject, boss))
        return nullptr;
    const BossPtr created = objects.Create(boss);
    return created ? Share(created->Find(iid)).Detach() : nullptr;
}

UIDRef Host::Locate(const IPMUnknown* object)
{
    const Boss* const boss = Boss::Of(object);
    return boss ? boss->GetRef() : UIDRef::gNull;
}

PMString Host::GlobalErrorText()
{
    const ResultCode error = commands.globalError;
    return error == kSuccess ? PMString() : PMString(WideString("Error " + std::to_string(error)));
}

int16_t Host::ShowAlert(const PMString& message, const K2Vector<PMString>& buttons)
{
    Alert alert{.message = plugIns.Translate(message)};
    for (const PMString& button : buttons)
        alert.buttons.push_back(plugIns.Translate(button));
    if (onAlert)
        onAlert(alert);
    return 1;
}

}  // namespace minihost
