/*
 * Answers the host's questions about a script object from the data interfaces on its boss. Nothing
 * is cached, so what a provider writes there shows at the next call.
 */
#include "scripting/KTWScript.h"

#include "sdk/core/DataInterfaces.h"
#include "utilvane/UtilvaneIDs.h"

namespace utilvane {

ScriptID KTWScript::ReadType() const
{
    const auto data = Query<IIntegerData>(this, IID_IKTWOBJECTTYPEDATA);
    // The data interface holds a signed integer. The cast gives back the bits that
    // `ReturnScriptObject` stored.
    return data ? ScriptID(static_cast<uint32_t>(data->Get())) : ScriptID();
}

ScriptID KTWScript::GetStoredObjectType(const ScriptInfo::RequestContext& /*context*/) const
{
    return ReadType();
}

void KTWScript::ProbeObjectType(int32_t /*option1*/, int32_t /*option2*/) const
{
    ReadType();
}

ScriptObject KTWScript::GetNameSpecifier(const ScriptInfo::RequestContext& context) const
{
    PMString name("");
    if (const auto data = Query<IStringData>(this, IID_IKTWOBJECTNAMEDATA))
        name = data->Get();
    // Goes through the virtual method, so an override of the type also reaches the specifier.
    return {.value = ScriptData(name), .type = GetStoredObjectType(context), .form = ScriptObject::kByName};
}

IPMUnknown* KTWScript::QueryParent(const PMIID& iid, const ScriptInfo::RequestContext& context) const
{
    return CProxyScript::QueryParent(iid, context);
}

}  // namespace utilvane
