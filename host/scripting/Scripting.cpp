/*
 * Turns reads, writes, calls and lookups into requests to the providers that plug-ins declare.
 * Each operation finds the declaration of a type, gets its provider, makes a fresh ScriptRequest
 * and passes it on. Most replies pair the provider's result with the answer left in the request.
 * When no declaration or provider fits, no provider is asked: the reply keeps its default
 * kUnknownScriptElement, and Count gives 0. Providers are kept in providers_ and serve later
 * requests too.
 */
#include "host/scripting/Scripting.h"

#include "host/Host.h"
#include "host/core/Data.h"

#include <algorithm>

namespace minihost {
namespace {

using Kind = ScriptRequest::Kind;

constexpr ScriptID kApplicationType{StandInID(0x601)};

struct ProxyData : Facet<IScriptProxyData> {
    using Facet::Facet;

    void Attach(IPMUnknown* object, const ScriptInfo::RequestContext&, int32_t) override
    {
        parent = Share(object);
    }
    // Lent: the proxy keeps its own reference, and the caller gets none to release.
    IPMUnknown* GetAttached() const override { return parent.get(); }

    InterfacePtr<IPMUnknown> parent;
};

class ScriptingUtility : public Facet<IScriptingUtility> {
public:
    using Facet::Facet;

    IScript* CreateScriptObject(const ScriptInfo::RequestContext& context, const ClassID& boss,
                                const ScriptID&, IScript* parent, int32_t option) override
    {
        auto object = GetHost().objects.MakeOnRequest<IScript>(boss);
        // An object without this facet is still returned, but its parent is recorded nowhere.
        if (auto* const proxy = FindOn<IScriptProxyData>(object.get()))
            proxy->Attach(parent, context, option);
        // Detach gives the reference to the caller, who has to release it.
        return object.Detach();
    }
};

}  // namespace

Scripting& Scripting::Of(const Host& host)
{
    // There is no test for nil, so InstallScripting must have bound Scripting to the application
    // boss beforehand.
    return *host.ApplicationBoss().Find<Scripting>();
}

ScriptID Scripting::GetStoredObjectType(const ScriptInfo::RequestContext&) const
{
    return kApplicationType;
}

// Key is deduced from both the field and the value, so their types must be the same, such as
// std::string_view for a name.
template <class Key>
const ScriptObjectDeclaration* Scripting::FindType(Key ScriptObjectDeclaration::*field, Key key) const
{
    return GetHost().plugIns.FindDeclared(
        &Declarations::scriptObjects,
        [&](const ScriptObjectDeclaration& type) { return type.*field == key; });
}

const ScriptObjectDeclaration* Scripting::TypeOf(const IScript& object) const
{
    return FindType(&ScriptObjectDeclaration::type, object.GetStoredObjectType({}));
}

const ScriptMemberDeclaration* Scripting::FindMember(const IScript& target, std::string_view name) const
{
    const ScriptObjectDeclaration* const type = TypeOf(target);
    if (!type)
        return nullptr;
    const auto member = std::ranges::find(type->members, name, &ScriptMemberDeclaration::name);
    return member != type->members.end() ? &*member : nullptr;
}

RepresentScriptProvider* Scripting::ProviderOf(const ScriptObjectDeclaration* type)
{
    if (!type)
        return nullptr;
    // Types that name the same provider class share one object. The reference into the map stays
    // valid even if Create leads to further entries, as std::map does not move its elements. If
    // Create gives nil, the entry stays empty and the next call tries again.
    BossPtr& boss = providers_[type->provider];
    if (!boss)
        boss = GetHost().objects.Create(type->provider);
    return FindOn<RepresentScriptProvider>(boss.get());
}

InterfacePtr<ScriptRequest> Scripting::NewRequest(Kind kind, ScriptID element,
                                                  std::optional<ScriptData> value)
{
    GetHost().ClearGlobalError();
    auto request = GetHost().objects.Make<ScriptRequest>(kScriptRequestBoss);
    request->kind = kind;
    request->element = ScriptInfo::BaseScriptInfo(element);
    request->value = std::move(value);
    return request;
}

ScriptReply Scripting::Access(Kind kind, IScript& target, std::string_view property,
                              std::optional<ScriptData> value)
{
    // A property of this object is the accessor of some declared type, so its name is sought among
    // the accessor names and that type's provider answers. For any other target the name must be a
    // property among the members of the target's own type, and a method of that name is refused.
    const bool isAccessor = &target == this;
    const auto* const type =
        isAccessor ? FindType(&ScriptObjectDeclaration::accessorName, property) : TypeOf(target);
    const auto* const member = FindMember(target, property);
    RepresentScriptProvider* const provider = ProviderOf(type);
    if (!provider || (!isAccessor && (!member || member->kind != ScriptMemberDeclaration::Kind::kProperty)))
        return {};

    // The type cannot be nil here, since ProviderOf gives nil for a nil type and that case has
    // returned.
    const ScriptID id = isAccessor ? type->accessor : member->id;
    const auto request = NewRequest(kind, id, std::move(value));
    // Braces evaluate from left to right, so the provider has run before the answer is read. This
    // relies on `result` coming before `value` in ScriptReply.
    return {provider->AccessProperty(id, request.get(), &target), request->answer};
}

ScriptReply Scripting::Read(IScript& target, std::string_view property)
{
    return Access(Kind::kRead, target, property, std::nullopt);
}

ScriptReply Scripting::Write(IScript& target, std::string_view property, const ScriptData& value)
{
    return Access(Kind::kWrite, target, property, value);
}

ScriptReply Scripting::Call(IScript& target, std::string_view method,
                            const std::optional<ScriptData>& argument)
{
    const auto* const member = FindMember(target, method);
    RepresentScriptProvider* const provider = ProviderOf(TypeOf(target));
    if (!provider || !member || member->kind != ScriptMemberDeclaration::Kind::kMethod)
        return {};
    const auto request = NewRequest(Kind::kCall, member->id, argument);
    // ExtractParameter gives out the argument only under this ID. A call without an argument makes
    // it report kMissingScriptParameter.
    request->parameter = member->parameter.id;
    return {provider->HandleMethod(member->id, request.get(), &target), request->answer};
}

ScriptReply Scripting::FindByName(std::string_view typeName, const ScriptData& key)
{
    const auto* const type = FindType(&ScriptObjectDeclaration::name, typeName);
    RepresentScriptProvider* const provider = ProviderOf(type);
    if (!provider)
        return {};
    const auto request = NewRequest(Kind::kLookUp, type->type, key);
    return {provider->FindObjectByName(request.get(), this), request->answer};
}

int32_t Scripting::Count(std::string_view typeName)
{
    const auto* const type = FindType(&ScriptObjectDeclaration::name, typeName);
    RepresentScriptProvider* const provider = ProviderOf(type);
    // The temporary request lives until the end of the full expression, and thus through the
    // provider's call. An unknown type and a type without objects both count 0.
    return provider ? provider->CountRepresentedObjects(NewRequest(Kind::kLookUp, type->type).get(), this)
                    : 0;
}

ScriptReply Scripting::FindAt(std::string_view typeName, int32_t position)
{
    const auto* const type = FindType(&ScriptObjectDeclaration::name, typeName);
    RepresentScriptProvider* const provider = ProviderOf(type);
    if (!provider)
        return {};
    ScriptObjectList found;
    ScriptReply reply{provider->AppendRepresentedObject(NewRequest(Kind::kLookUp, type->type).get(), this,
                                                        position, found)};
    // The object comes back in the list and not in the request's answer. None or several leave the
    // value empty, while the result is still the provider's.
    if (found.size() == 1)
        reply.value = ScriptData(found.front().get());
    return reply;
}

void InstallScripting(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kApplicationBoss, Facets<Scripting>());
    catalogue.Bind(kHostUtilitiesBoss, Facets<ScriptingUtility>());
    catalogue.Bind(kScriptRequestBoss, Facets<ScriptRequest>());
    // These are recorded under their implementation IDs and, unlike the facets above, not bound to
    // a boss here.
    for (const FactoryRecord& record :
         {RecordFor<IntegerData>(kHostIntegerDataImpl), RecordFor<StringData>(kHostStringDataImpl),
          RecordFor<ProxyData>(kHostScriptProxyDataImpl)})
        catalogue.records.emplace(record.id, record);
}

}  // namespace minihost
