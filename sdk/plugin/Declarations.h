#pragma once

// The form of a plug-in's resource declarations: constant tables that the host reads when it loads it.

#include "sdk/core/BasicTypes.h"

#include <initializer_list>
#include <span>
#include <string_view>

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

/// The one parameter of a method. A method without one leaves it blank.
struct ScriptParameterDeclaration {
    ScriptID id;
    std::string_view name;
    bool isList = false;  ///< Of strings; otherwise it is one string.
};

struct ScriptMemberDeclaration {
    enum class Kind { kProperty, kMethod };

    Kind kind;
    ScriptID id;
    std::string_view name;
    ScriptParameterDeclaration parameter = {};
};

/// A type of script object, which scripts reach through an accessor property of the application.
struct ScriptObjectDeclaration {
    ScriptID type;
    std::string_view name;
    ScriptID accessor;
    std::string_view accessorName;
    ClassID provider;  ///< The boss that answers for the accessor, the lookups and the members.
    std::span<const ScriptMemberDeclaration> members;
};

/// An action, and the menu entry that invokes it.
struct ActionDeclaration {
    ActionID id;
    ClassID component;  ///< The boss whose `IActionComponent` carries it out.
    std::string_view menu;
    std::string_view nameKey;
};

// The classes of widget.
inline constexpr ClassID kPanelWidgetBoss{StandInID(0x701)};
inline constexpr ClassID kTextWidgetBoss{StandInID(0x702)};
inline constexpr ClassID kValueWidgetBoss{StandInID(0x703)};
inline constexpr ClassID kCheckBoxWidgetBoss{StandInID(0x704)};
inline constexpr ClassID kListWidgetBoss{StandInID(0x705)};

struct WidgetDeclaration {
    WidgetID id;
    ClassID boss;
    std::string_view text = {};
    std::span<const WidgetDeclaration> children = {};
};

/// A 'VIEW' resource: the widgets of a dialog.
struct ViewDeclaration {
    PMLocaleId locale;
    int32_t id;
    WidgetDeclaration root;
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
    std::span<const ScriptObjectDeclaration> scriptObjects;
    std::span<const ActionDeclaration> actions;
    std::span<const ViewDeclaration> views;
};
