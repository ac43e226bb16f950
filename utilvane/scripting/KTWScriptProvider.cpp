#include "scripting/Providers.h"
#include "sdk/core/Session.h"

namespace utilvane {

ResultCode KTWScriptProvider::HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target)
{
    if (method == IdentifyMethod)
        return ReturnUtilityName(method, request, target);
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): this provider's other methods bypass the bases in
    // between.
    return CScriptProvider::HandleMethod(method, request, target);
}

InterfacePtr<IScript> KTWScriptProvider::CreateScriptObject(const IScriptRequestData& request,
                                                            IScript* /*parent*/)
{
    auto object = CreateObject<IScript>(kKTWScriptObjectBoss);
    if (const auto proxy = Query<IScriptProxyData>(object)) {
        const ISession* const session = GetExecutionContextSession();
        if (!session)
            return {};
        const InterfacePtr anchor(session->QueryScriptAnchor());
        proxy->Attach(anchor.get(), request.GetContext(), /*option=*/1);
    }
    return object;
}

}  // namespace utilvane
