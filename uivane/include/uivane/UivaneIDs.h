/*
 * Gives the plug-in's identifiers as typed compile-time constants. Each kind of ID is numbered on
 * its own, so 0xe1040 recurs as plug-in, interface, boss, implementation and action.
 */
#pragma once

// Uivane's IDs, all from its range 0xe1040 and 0xe1041.

#include "sdk/core/BasicTypes.h"

#include <string_view>

inline constexpr PluginID kKTWUIPluginID{0xe1040};

inline constexpr PMIID IID_I_KYT_UIUTILS{0xe1040};

inline constexpr ClassID kKTWUIActionComponentBoss{0xe1040};

inline constexpr ImplementationID kKTWUIActionComponentImpl{0xe1040};
// Needs the next number, because the implementation above already holds 0xe1040.
inline constexpr ImplementationID kKYTUIUtilsImpl{0xe1041};

inline constexpr ActionID kKTWUIAboutActionID{0xe1040};

inline constexpr std::string_view kKTWUIAboutBoxStringKey = "0xe1040kKTWUIAboutBoxStringKey";
inline constexpr std::string_view kKTWUIAboutMenuStringKey = "0xe1040kKTWUIAboutMenuStringKey";
