/*
 * Describes the plug-in to the host in constant tables, which the record at the end ties together.
 */
#include "sdk/core/Session.h"
#include "sdk/plugin/PlugInSupport.h"
#include "sdk/ui/Actions.h"
#include "uivane/UivaneIDs.h"

// A macro, because only literals can be joined into the about text: "Uivane " "1.0" ": widget...".
#define UIVANE_VERSION "1.0"

namespace {

constexpr BossDeclaration kBosses[] = {
    {kKTWUIActionComponentBoss, {{IActionComponent::kIID, kKTWUIActionComponentImpl}}},
};

// Adds the utility interface to a boss that the host already has.
constexpr BossDeclaration kBossAdditions[] = {
    {kHostUtilitiesBoss, {{IID_I_KYT_UIUTILS, kKYTUIUtilsImpl}}},
};

constexpr ActionDeclaration kActions[] = {
    {kKTWUIAboutActionID, kKTWUIActionComponentBoss, /*menu=*/"Help", kKTWUIAboutMenuStringKey},
};

constexpr StringDeclaration kStrings[] = {
    {kEnglishLocale, kKTWUIAboutMenuStringKey, "About Uivane..."},
    {kEnglishLocale, kKTWUIAboutBoxStringKey,
     "Uivane " UIVANE_VERSION ": widget and dialog utilities for other plug-ins."},
};

}  // namespace

// `constinit` makes the build fail unless this is ready before any dynamic initialization.
constinit const Declarations kPlugInDeclarations{
    .id = kKTWUIPluginID,
    .name = "Uivane",
    .version = UIVANE_VERSION,
    .bosses = kBosses,
    .bossAdditions = kBossAdditions,
    .strings = kStrings,
    .actions = kActions,
};
