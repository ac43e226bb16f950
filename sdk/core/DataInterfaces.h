#pragma once

// Interfaces that hold one value for a command or another boss.

#include "sdk/core/PMString.h"
#include "sdk/core/UIDRef.h"

class IIntegerData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1002};

    virtual void Set(int32_t value) = 0;  // slot 1
    virtual int32_t Get() const = 0;      // slot 2
};

class IFlagData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1003};

    virtual void Set(Bool16 flag) = 0;  // slot 1
};

/// A value or an interface; what it means differs from command to command.
class IArgumentData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1004};

    virtual void SetValue(int32_t value) = 0;           // slot 1
    virtual void SetInterface(IPMUnknown* object) = 0;  // slot 3
};

class IDestinationData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1005};

    virtual void Set(const UIDRef& destination, int32_t option) = 0;  // slot 1
};

class IStringData : public IPMUnknown {
public:
    static constexpr PMIID kIID{0x1007};

    virtual void Set(const PMString& text) = 0;  // slot 1
    virtual const PMString& Get() const = 0;     // slot 2
};
