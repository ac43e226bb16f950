#pragma once

#include "sdk/scripting/Script.h"

/// One request of a script, and its answer.
class IScriptRequestData : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x601)};

    /// Non-zero when the script did not pass that parameter.
    virtual ResultCode ExtractParameter(ScriptID parameter, ScriptData& value) const = 0;       // slot 3
    virtual void AppendAnswer(IScript* target, ScriptID element, const ScriptData& value) = 0;  // slot 11
    virtual void GetWantedType(ScriptID& type) const = 0;                                       // slot 29
    virtual const ScriptInfo::BaseScriptInfo* GetElement() const = 0;                           // slot 31
    virtual Bool16 CallsMethod() const = 0;                                                     // slot 34
    virtual Bool16 ReadsProperty() const = 0;                                                   // slot 39
    /// The key of a lookup by name.
    virtual ScriptData GetNameKey() const = 0;                         // slot 50
    virtual const ScriptInfo::RequestContext& GetContext() const = 0;  // slot 57
};

using ScriptObjectList = K2Vector<InterfacePtr<IScript>>;

/// Answers the requests that a plug-in's declarations route to its boss.
class IScriptProvider : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x602)};

    virtual ~IScriptProvider() = default;  // slot 5

    virtual ResultCode HandleMethod(ScriptID method, IScriptRequestData* request,
                                    IScript* target) = 0;  // slot 6
    virtual ResultCode AccessProperty(ScriptID property, IScriptRequestData* request,
                                      IScript* target) = 0;  // slot 7
};

/// The base of a provider. It knows no method and no property.
class CScriptProvider : public CPMUnknown<IScriptProvider> {
public:
    using CPMUnknown::CPMUnknown;

    ResultCode HandleMethod(ScriptID, IScriptRequestData*, IScript*) override
    {
        return kUnknownScriptElement;
    }
    ResultCode AccessProperty(ScriptID, IScriptRequestData*, IScript*) override
    {
        return kUnknownScriptElement;
    }
};

/// The base of a provider that also finds the objects of its type below a parent. The provider that an
/// object's declaration names must be one.
class RepresentScriptProvider : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    virtual ResultCode FindObjectByName(IScriptRequestData* request, IScript* parent) = 0;      // slot 14
    virtual int32_t CountRepresentedObjects(IScriptRequestData* request, IScript* parent) = 0;  // slot 25
    virtual ResultCode AppendRepresentedObject(IScriptRequestData* request, IScript* parent, int32_t position,
                                               ScriptObjectList& objects) = 0;  // slot 26
};
