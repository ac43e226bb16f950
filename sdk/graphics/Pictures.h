#pragma once

#include "sdk/core/UIDRef.h"
#include "sdk/core/WideString.h"

class ILinkKeyUtility : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x8c4d};

    /// The stand-in's keys are the UIDs of pictures, or of the frames that hold them, as numbers.
    virtual uint32_t GetLinkID(uint32_t key) const = 0;  // slot 5
};

class ILinkEntry : public IPMUnknown {
public:
    static constexpr PMIID kIID{StandInID(0x501)};

    /// The object that carries `ILinkNames`.
    virtual UID GetNamedObject() const = 0;  // slot 3
};

/// In the stand-in, on a document's root object.
class ILinkLookup : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x8c41};

    /// Nil when `linkID` leads nowhere.
    virtual ILinkEntry* QueryEntry(uint32_t linkID) const = 0;  // slot 15
};

class ILinkNames : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x8c3d};

    virtual WideString GetShortName(int32_t option) const = 0;  // slot 5
    virtual WideString GetFullName(int32_t option) const = 0;   // slot 6
};

/// Works on its item list. Data: `IOpacityData`.
inline constexpr ClassID kOpacityCmdBoss{0x10810};

/// In the host, the two values are members of the data object, which a port writes directly.
class IOpacityData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x10807};

    /// The real at offset 16. The stand-in takes it for the transparency, in percent.
    virtual void SetReal(PMReal value) = 0;
    /// The 32-bit integer at offset 36.
    virtual void SetInteger(int32_t option) = 0;
};
