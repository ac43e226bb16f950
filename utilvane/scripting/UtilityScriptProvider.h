#pragma once

#include "sdk/scripting/ScriptProvider.h"

#include <string_view>

namespace utilvane {

/// What tells one provider from another.
struct ProviderRow {
    ScriptID objectType;
    ScriptID accessorProperty;
    std::string_view objectName;
    /// The export provider has no identify method.
    ScriptID identifyMethod;
    std::string_view identifyReply;
};

/// The base of the eight providers. Each represents one script object, which it makes when it first needs it
/// and keeps from then on. It answers its accessor property with that object, the greeting, and its identify
/// method.
class UtilityScriptProvider : public RepresentScriptProvider {
public:
    ResultCode HandleMethod(ScriptID method, IScriptRequestData* request, IScript* target) override;
    ResultCode AccessProperty(ScriptID property, IScriptRequestData* request, IScript* target) override;

    /// Any string finds the object.
    ResultCode FindObjectByName(IScriptRequestData* request, IScript* parent) override;
    int32_t CountRepresentedObjects(IScriptRequestData* request, IScript* parent) override;
    /// Any position finds the object.
    ResultCode AppendRepresentedObject(IScriptRequestData* request, IScript* parent, int32_t position,
                                       ScriptObjectList& objects) override;

protected:
    UtilityScriptProvider(IPMUnknown* boss, const ProviderRow& row) : RepresentScriptProvider(boss), row_(row)
    {
    }

    virtual ResultCode ReturnUtilityName(ScriptID method, IScriptRequestData* request, IScript* target);
    virtual ResultCode ReturnGreeting(ScriptID property, IScriptRequestData* request, IScript* target);

    /// Has the host's scripting utility make the object; nil when it does not.
    virtual InterfacePtr<IScript> CreateScriptObject(const IScriptRequestData& request, IScript* parent);

private:
    bool IsAskedForOwnType(const IScriptRequestData* request, const IScript* parent) const;
    /// Makes the object unless there is one. When that fails, the next request tries again.
    void EnsureScriptObject(const IScriptRequestData& request, IScript* parent);
    ResultCode ReturnScriptObject(IScriptRequestData& request, IScript* target);

    const ProviderRow& row_;
    InterfacePtr<IScript> scriptObject_;
};

}  // namespace utilvane
