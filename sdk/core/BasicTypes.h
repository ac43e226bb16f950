#pragma once

#include <compare>
#include <cstdint>
#include <vector>

/// 0 for success, 1 for the generic failure; any other value is an error code of the host.
using ResultCode = int32_t;
inline constexpr ResultCode kSuccess = 0;
inline constexpr ResultCode kFailure = 1;

/// The host's 16-bit boolean.
using Bool16 = int16_t;

using PMReal = double;

template <class T>
using K2Vector = std::vector<T>;

/// A 32-bit ID. The kinds of ID share numbers, so each is a type of its own. 0 names nothing.
template <class Kind>
class IDType {
public:
    constexpr IDType() = default;
    constexpr explicit IDType(uint32_t number) : number_(number) {}

    constexpr uint32_t Number() const { return number_; }

    friend constexpr auto operator<=>(IDType, IDType) = default;

private:
    uint32_t number_ = 0;
};

using PMIID = IDType<struct InterfaceKind>;
using ClassID = IDType<struct ClassKind>;
using ImplementationID = IDType<struct ImplementationKind>;
using ServiceID = IDType<struct ServiceKind>;
using PluginID = IDType<struct PluginKind>;
using ActionID = IDType<struct ActionKind>;
using ScriptID = IDType<struct ScriptKind>;
using WidgetID = IDType<struct WidgetKind>;
using PMLocaleId = IDType<struct LocaleKind>;

inline constexpr ClassID kInvalidClass{};

/// A number for something whose ID in the host is not known to us. A port replaces every use.
constexpr uint32_t StandInID(uint32_t serial)
{
    return 0x7f000000 + serial;
}

/// Four characters as one number, the first in the high byte.
constexpr uint32_t FourCharCode(const char (&code)[5])
{
    uint32_t number = 0;
    for (int i = 0; i < 4; ++i)
        number = number << 8 | static_cast<uint8_t>(code[i]);
    return number;
}
