#pragma once

// The form of a plug-in's resource declarations: constant tables that the host reads when it loads it.

#include "sdk/core/BasicTypes.h"

#include <initializer_list>
#include <span>
#include <string_view>

/// A language of the user interface.
using PMLocaleId = IDType<struct LocaleKind>;
inline constexpr PMLocaleId kEnglishLocale{StandInID(1)};

/// Puts an implementation on a boss, under an interface ID.
struct BindingDeclaration {
    PMIID interfaceID;
    ImplementationID implementation;
};

struct BossDeclaration {
    ClassID id;
    std::initializer_list<BindingDeclaration> bindings;
};

struct StringDeclaration {
    PMLocaleId locale;
    std::string_view key;
    std::string_view text;  ///< UTF-8.
};

struct Declarations {
    PluginID id;
    std::string_view name;
    std::string_view version;
    /// New classes of boss.
    std::span<const BossDeclaration> bosses;
    /// Further interfaces for classes that the host already has.
    std::span<const BossDeclaration> bossAdditions;
    std::span<const StringDeclaration> strings;
};
