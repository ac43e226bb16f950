#pragma once

#include "host/scripting/ScriptRequest.h"
#include "sdk/plugin/Declarations.h"

#include <map>

namespace minihost {

struct ScriptReply {
    ResultCode result = kUnknownScriptElement;
    std::optional<ScriptData> value;

    /// Lent; nil unless the value is an object.
    IScript* Object() const { return value ? value->AsObject() : nullptr; }
};

/// What a script can do, without a script language: each request goes to the provider that the plug-ins'
/// declarations name. This is also the application's script object, the parent of all declared objects.
class Scripting : public Facet<IScript> {
public:
    using Facet::Facet;

    static Scripting& Of(const Host& host);

    /// `target` is this object for an accessor property. Any other is known by the type that it tells.
    ScriptReply Read(IScript& target, std::string_view property);
    ScriptReply Write(IScript& target, std::string_view property, const ScriptData& value);
    ScriptReply Call(IScript& target, std::string_view method,
                     const std::optional<ScriptData>& argument = {});
    /// Nil when `target` has no such member.
    const ScriptMemberDeclaration* FindMember(const IScript& target, std::string_view name) const;

    /// These look among the application's objects of the type with that name.
    ScriptReply FindByName(std::string_view type, const ScriptData& key);
    int32_t Count(std::string_view type);
    ScriptReply FindAt(std::string_view type, int32_t position);

    /// The provider that answers for a type. It is built when first needed, and kept.
    RepresentScriptProvider* ProviderOf(const ScriptObjectDeclaration* type);

    ScriptID GetStoredObjectType(const ScriptInfo::RequestContext&) const override;
    void ProbeObjectType(int32_t, int32_t) const override {}
    ScriptObject GetNameSpecifier(const ScriptInfo::RequestContext&) const override { return {}; }
    IPMUnknown* QueryParent(const PMIID&, const ScriptInfo::RequestContext&) const override
    {
        return nullptr;
    }

    /// Lets go of the providers, whose objects hold references to the application.
    void DropProviders() { providers_.clear(); }

private:
    template <class Key>
    const ScriptObjectDeclaration* FindType(Key ScriptObjectDeclaration::*field, Key key) const;
    const ScriptObjectDeclaration* TypeOf(const IScript& object) const;

    /// Every request starts without a pending global error.
    InterfacePtr<ScriptRequest> NewRequest(ScriptRequest::Kind kind, ScriptID element,
                                           std::optional<ScriptData> value = {});
    ScriptReply Access(ScriptRequest::Kind kind, IScript& target, std::string_view property,
                       std::optional<ScriptData> value);

    std::map<ClassID, BossPtr> providers_;
};

void InstallScripting(Host& host);

}  // namespace minihost
