#pragma once

#include "sdk/scripting/Script.h"

namespace utilvane {

/// The class of all eight script objects. What tells them apart, a type and a name, is in two data interfaces
/// on the boss, which the providers write. Without those, the type is 0 and the name empty.
class KTWScript : public CProxyScript {
public:
    using CProxyScript::CProxyScript;

    ScriptID GetStoredObjectType(const ScriptInfo::RequestContext& context) const override;
    /// Reads the stored type, and does nothing with it.
    void ProbeObjectType(int32_t option1, int32_t option2) const override;
    ScriptObject GetNameSpecifier(const ScriptInfo::RequestContext& context) const override;
    IPMUnknown* QueryParent(const PMIID& iid, const ScriptInfo::RequestContext& context) const override;

private:
    ScriptID ReadType() const;
};

}  // namespace utilvane
