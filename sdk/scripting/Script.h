#pragma once

// The objects that scripts see, and the values that pass between scripts and plug-ins.

#include "sdk/core/CPMUnknown.h"
#include "sdk/core/InterfacePtr.h"
#include "sdk/core/PMString.h"

#include <variant>

// The results of scripting, beside success and the generic failure. The numbers are the stand-in's.
inline constexpr ResultCode kUnknownScriptElement = 201;
inline constexpr ResultCode kMissingScriptParameter = 202;
inline constexpr ResultCode kWrongKindOfScriptValue = 203;

namespace ScriptInfo {

/// Plug-ins only pass it on.
struct RequestContext {};

/// Describes a property, a method or a type of object.
class BaseScriptInfo {
public:
    explicit BaseScriptInfo(ScriptID id = {}) : id_(id) {}

    ScriptID GetScriptID() const { return id_; }

private:
    ScriptID id_;
};

}  // namespace ScriptInfo

struct ScriptObject;

/// No plug-in uses its operations.
class IScriptLabel : public IPMUnknown {};

/// An object that scripts can hold.
class IScript : public IScriptLabel {
public:
    static constexpr PMIID kIID{0x7703};

    virtual ScriptID GetStoredObjectType(const ScriptInfo::RequestContext& context) const = 0;  // slot 8
    /// What the host expects of this one is not known to us.
    virtual void ProbeObjectType(int32_t option1, int32_t option2) const = 0;                    // slot 12
    virtual ScriptObject GetNameSpecifier(const ScriptInfo::RequestContext& context) const = 0;  // slot 14
    /// The interface `iid` of the object's parent; nil when there is none.
    virtual IPMUnknown* QueryParent(const PMIID& iid,
                                    const ScriptInfo::RequestContext& context) const = 0;  // slot 15

    virtual ~IScript() = default;
};

/// Nothing, a number, a string, an object (to which it holds a reference) or a list.
class ScriptData {
public:
    ScriptData() = default;
    explicit ScriptData(int32_t number) : value_(number) {}
    explicit ScriptData(const PMString& text) : value_(text) {}
    explicit ScriptData(IScript* object) : value_(Share(object)) {}
    explicit ScriptData(K2Vector<ScriptData> list) : value_(std::move(list)) {}

    void SetPMString(const PMString& text) { value_ = text; }

    /// These two give `kWrongKindOfScriptValue`, and write nothing, for a value of another kind.
    ResultCode GetPMString(PMString& text) const { return Get(text); }
    ResultCode GetList(K2Vector<ScriptData>& list) const { return Get(list); }

    /// Lent; nil for a value of another kind.
    IScript* AsObject() const
    {
        const auto* const object = std::get_if<InterfacePtr<IScript>>(&value_);
        return object ? object->get() : nullptr;
    }

private:
    template <class Kind>
    ResultCode Get(Kind& out) const
    {
        const Kind* const value = std::get_if<Kind>(&value_);
        if (!value)
            return kWrongKindOfScriptValue;
        out = *value;
        return kSuccess;
    }

    std::variant<std::monostate, int32_t, PMString, InterfacePtr<IScript>, K2Vector<ScriptData>> value_;
};

/// Tells a script how to name an object.
struct ScriptObject {
    static constexpr ScriptID kByName{FourCharCode("name")};

    ScriptData value;
    ScriptID type;
    ScriptID form;
    K2Vector<ScriptObject> further;
};

/// On the boss of a script object that stands for nothing in a document.
class IScriptProxyData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x7712};

    /// The stand-in makes `object` the parent.
    virtual void Attach(IPMUnknown* object, const ScriptInfo::RequestContext& context,
                        int32_t option) = 0;  // slot 1
    /// Lent, or nil. Plug-ins reach it through `CProxyScript`.
    virtual IPMUnknown* GetAttached() const = 0;
};

using CScript = CPMUnknown<IScript>;

/// The base of such an object.
class CProxyScript : public CScript {
public:
    using CScript::CScript;

    IPMUnknown* QueryParent(const PMIID& iid, const ScriptInfo::RequestContext& /*context*/) const override
    {
        const auto proxy = Query<IScriptProxyData>(this);
        return Query<IPMUnknown>(proxy ? proxy->GetAttached() : nullptr, iid).Detach();
    }
};

class IScriptingUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x7715};

    /// A new script object of class `boss`, or nil. `parent` may be nil.
    virtual IScript* CreateScriptObject(const ScriptInfo::RequestContext& context, const ClassID& boss,
                                        const ScriptID& type, IScript* parent,
                                        int32_t option) = 0;  // slot 14
};

// Implementations of the host that a plug-in may declare on the bosses of its script objects.
inline constexpr ImplementationID kHostIntegerDataImpl{StandInID(0x601)};
inline constexpr ImplementationID kHostStringDataImpl{StandInID(0x602)};
inline constexpr ImplementationID kHostScriptProxyDataImpl{StandInID(0x603)};
