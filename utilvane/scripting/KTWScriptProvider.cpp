/*
 * Serves the general utility object, which it makes itself and attaches to the session's script
 * anchor.
 */
#include "scripting/Providers.h"
#include "sdk/core/Session.h"

namespace utilvane {

ResultCode KTWScriptProvider::HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target)
{
    // Has to be tested here, since the call below skips the base that would otherwise do it.
    if (method == IdentifyMethod)
        return ReturnUtilityName(method, request, target);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the bases in between are passed over on purpose.
    return CScriptProvider::HandleMethod(method, request, target);
}

InterfacePtr<IScript> KTWScriptProvider::CreateScriptObject(const IScriptRequestData& request,
                                                            IScript* /*parent*/)
{
    auto object = CreateObject<IScript>(kKTWScriptObjectBoss);
    if (const auto proxy = Query<IScriptProxyData>(object)) {
        const ISession* const session = GetExecutionContextSession();
        // Dropping the unattached object leaves `EnsureScriptObject` with nil, so the next request
        // tries again.
        if (!session)
            return {};
        const InterfacePtr anchor(session->QueryScriptAnchor());
        proxy->Attach(anchor.get(), request.GetContext(), /*option=*/1);
    }
    return object;
}

}  // namespace utilvane
