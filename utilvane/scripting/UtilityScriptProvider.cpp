/*
 * Answers script requests for one utility object, guided by the provider's row. Requests arrive as
 * methods, properties or searches for represented objects. Those that need the object go through
 * `EnsureScriptObject`, which makes it once and shares it among them through `scriptObject_`. What
 * a provider does not recognise goes on to the host's base class.
 */
#include "scripting/UtilityScriptProvider.h"

#include "sdk/core/DataInterfaces.h"
#include "sdk/core/Session.h"
#include "utilvane/UtilvaneIDs.h"

namespace utilvane {
namespace {

constexpr std::string_view kGreeting = "Hello back to you";

ResultCode AnswerWithText(IScriptRequestData& request, IScript* target, ScriptID element,
                          std::string_view text)
{
    PMString reply(text);
    // Marks the reply as literal text, so that it is not taken for a key to translate.
    reply.SetTranslatable(false);
    ScriptData value;
    value.SetPMString(reply);
    request.AppendAnswer(target, element, value);
    return kSuccess;
}

}  // namespace

ResultCode UtilityScriptProvider::HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target)
{
    // The first test is needed for the export provider, whose row has a blank method ID: without
    // it, a request with a blank ID would match.
    if (row_.identifyMethod != ScriptID() && method == row_.identifyMethod)
        return ReturnUtilityName(method, request, target);
    return RepresentScriptProvider::HandleMethod(method, request, target);
}

ResultCode UtilityScriptProvider::AccessProperty(ScriptID property, IScriptRequestData* request,
                                                 IScript* target)
{
    if (property == row_.accessorProperty)
        return ReturnScriptObject(*request, target);
    if (property == GreetingProperty)
        return ReturnGreeting(property, request, target);
    return RepresentScriptProvider::AccessProperty(property, request, target);
}

ResultCode UtilityScriptProvider::FindObjectByName(IScriptRequestData* request, IScript* parent)
{
    PMString name;
    // The name is read only to make sure that it is a string; its value is not compared with
    // anything.
    if (!IsAskedForOwnType(request, parent) || request->GetNameKey().GetPMString(name) != kSuccess)
        return kFailure;
    EnsureScriptObject(*request, parent);
    if (!scriptObject_)
        return kFailure;
    request->AppendAnswer(parent, request->GetElement()->GetScriptID(), ScriptData(scriptObject_.get()));
    return kSuccess;
}

int32_t UtilityScriptProvider::CountRepresentedObjects(IScriptRequestData* request, IScript* parent)
{
    // Counts without making the object, so 1 does not promise that it can be made.
    return IsAskedForOwnType(request, parent) ? 1 : 0;
}

ResultCode UtilityScriptProvider::AppendRepresentedObject(IScriptRequestData* request, IScript* parent,
                                                          int32_t /*position*/, ScriptObjectList& objects)
{
    if (!IsAskedForOwnType(request, parent))
        return kFailure;
    EnsureScriptObject(*request, parent);
    if (!scriptObject_)
        return kFailure;
    // The list shares the kept object, so repeated requests give the same one.
    objects.push_back(scriptObject_);
    return kSuccess;
}

ResultCode UtilityScriptProvider::ReturnUtilityName(ScriptID method, IScriptRequestData* request,
                                                    IScript* target)
{
    // The reply is filed under the method's own ID. A request that is not a method call gives 1.
    return request->CallsMethod() ? AnswerWithText(*request, target, method, row_.identifyReply) : kFailure;
}

ResultCode UtilityScriptProvider::ReturnGreeting(ScriptID property, IScriptRequestData* request,
                                                 IScript* target)
{
    return request->ReadsProperty() ? AnswerWithText(*request, target, property, kGreeting) : kFailure;
}

InterfacePtr<IScript> UtilityScriptProvider::CreateScriptObject(const IScriptRequestData& request,
                                                                IScript* parent)
{
    const auto utility = QueryUtility<IScriptingUtility>();
    if (!utility)
        return {};
    return InterfacePtr(utility->CreateScriptObject(request.GetContext(), kKTWScriptObjectBoss,
                                                    row_.objectType, parent, /*option=*/0));
}

bool UtilityScriptProvider::IsAskedForOwnType(const IScriptRequestData* request, const IScript* parent) const
{
    if (!request || !parent)
        return false;
    ScriptID type;
    request->GetWantedType(type);
    return type == row_.objectType;
}

void UtilityScriptProvider::EnsureScriptObject(const IScriptRequestData& request, IScript* parent)
{
    // The first request settles the context and parent that the object is made with. A later
    // request with another parent gets the same object.
    if (!scriptObject_)
        scriptObject_ = CreateScriptObject(request, parent);
}

/// This is the only place where the object gets its name and type.
ResultCode UtilityScriptProvider::ReturnScriptObject(IScriptRequestData& request, IScript* target)
{
    if (!request.ReadsProperty())
        return kFailure;
    EnsureScriptObject(request, target);
    if (!scriptObject_)
        return kFailure;

    // Written at each read of the property, not just the first. If either data interface is
    // missing, that value is skipped and the object is still returned.
    if (const auto name = Query<IStringData>(scriptObject_, IID_IKTWOBJECTNAMEDATA))
        name->Set(PMString(row_.objectName));
    // The interface takes a signed integer, hence the cast, which `KTWScript::ReadType` reverses.
    if (const auto type = Query<IIntegerData>(scriptObject_, IID_IKTWOBJECTTYPEDATA))
        type->Set(static_cast<int32_t>(row_.objectType.Number()));
    request.AppendAnswer(target, row_.accessorProperty, ScriptData(scriptObject_.get()));
    return kSuccess;
}

}  // namespace utilvane
