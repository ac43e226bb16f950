/*
 * Carries one scripting request to a provider and the answer back. The sender fills in the fields,
 * the provider reads them through the interface and calls AppendAnswer, and the sender then takes
 * the answer from its field.
 */
#pragma once

#include "host/core/Boss.h"
#include "sdk/scripting/ScriptProvider.h"

#include <optional>

namespace minihost {

inline constexpr ClassID kScriptRequestBoss{StandInID(0x601)};

struct ScriptRequest : Facet<IScriptRequestData> {
    enum class Kind { kRead, kWrite, kCall, kLookUp };

    using Facet::Facet;

    ResultCode ExtractParameter(ScriptID wanted, ScriptData& out) const override
    {
        // A wrong ID and an absent value give the same result, and `out` is left untouched.
        if (wanted != parameter || !value)
            return kMissingScriptParameter;
        out = *value;
        return kSuccess;
    }

    void AppendAnswer(IScript*, ScriptID answered, const ScriptData& given) override
    {
        // An answer under another ID is dropped silently, and a later one under the right ID
        // replaces the earlier.
        if (answered == element.GetScriptID())
            answer = given;
    }

    void GetWantedType(ScriptID& type) const override { type = element.GetScriptID(); }
    const ScriptInfo::BaseScriptInfo* GetElement() const override { return &element; }
    // Writes and lookups answer false both here and in ReadsProperty.
    Bool16 CallsMethod() const override { return kind == Kind::kCall; }
    Bool16 ReadsProperty() const override { return kind == Kind::kRead; }
    ScriptData GetNameKey() const override { return value.value_or(ScriptData()); }
    const ScriptInfo::RequestContext& GetContext() const override { return context; }

    Kind kind = Kind::kRead;
    /// The property, the method, or the type that is looked up.
    ScriptInfo::BaseScriptInfo element;
    ScriptID parameter;
    /// The parameter's value, the value written, or the key of a lookup by name.
    std::optional<ScriptData> value;
    ScriptInfo::RequestContext context;
    std::optional<ScriptData> answer;
};

}  // namespace minihost
