/*
 * Hands composition requests to a composer of the host. Both public calls pass a member pointer to
 * `Forward`, which finds the provider that `HostComposer` names and makes the same call on it. The
 * service providers give the composers' names as string keys, whose English text is in
 * Declarations.cpp.
 */
#include "Composers.h"

#include "akshiv/AkshivIDs.h"
#include "sdk/core/Session.h"

namespace akshiv {

Bool16 ForwardingComposer::ForwardFirstRequest(CompositionRequest* request)
{
    return Forward(&IParagraphComposer::ForwardFirstRequest, request);
}

Bool16 ForwardingComposer::ForwardSecondRequest(CompositionRequest* request)
{
    return Forward(&IParagraphComposer::ForwardSecondRequest, request);
}

Bool16 ForwardingComposer::Forward(Operation operation, CompositionRequest* request) const
{
    if (!request)
        return false;
    const auto registry = Query<IServiceRegistry>(GetExecutionContextSession());
    if (!registry)
        return false;
    const InterfacePtr provider(registry->QueryProvider(kParagraphComposerService, HostComposer()));
    const auto composer = Query<IParagraphComposer>(provider);
    if (!composer)
        return false;
    // The call through the member pointer is virtual, so the host composer's own override runs.
    return ((*composer).*operation)(request);
}

void AKVParagraphComposerServiceProvider::GetName(PMString* name)
{
    name->SetKey(kAKVParagraphComposerNameStringKey);
}

void AKVSingleLineComposerServiceProvider::GetName(PMString* name)
{
    name->SetKey(kAKVSingleLineComposerNameStringKey);
}

}  // namespace akshiv
