/*
 * Describes the plug-in to the host as constant data: its bosses, the implementation behind each
 * of their interfaces, what it adds to a host boss, and its strings. Records.cpp ties the same
 * implementation IDs to classes, so a new numbering style needs its IDs, an entry here and two
 * records there.
 */
#include "akshiv/AkshivIDs.h"
#include "sdk/core/ServiceProvider.h"
#include "sdk/core/Session.h"
#include "sdk/plugin/PlugInSupport.h"
#include "sdk/text/Composition.h"

namespace {

constexpr PMIID kProvider = IK2ServiceProvider::kIID;
constexpr PMIID kComposer = IParagraphComposer::kIID;
constexpr PMIID kConverter = INumberConverter::kIID;

// Each entry is a boss, followed by pairs of an interface and its implementation. A numbering
// style pairs the provider that announces it with the converter that writes its numbers, and both
// must belong to the same script.
constexpr BossDeclaration kBosses[] = {
    {kAKVParagraphComposerBoss,
     {{kProvider, kAKVParagraphComposerProviderImpl}, {kComposer, kAKVParagraphComposerImpl}}},
    {kAKVSingleLineComposerBoss,
     {{kProvider, kAKVSingleLineComposerProviderImpl}, {kComposer, kAKVSingleLineComposerImpl}}},

    {kAKVHindiNumberingBoss, {{kProvider, kAKVHindiProviderImpl}, {kConverter, kAKVHindiConverterImpl}}},
    {kAKVBengaliNumberingBoss,
     {{kProvider, kAKVBengaliProviderImpl}, {kConverter, kAKVBengaliConverterImpl}}},
    {kAKVTibetanNumberingBoss,
     {{kProvider, kAKVTibetanProviderImpl}, {kConverter, kAKVTibetanConverterImpl}}},
    {kAKVGurumukhiNumberingBoss,
     {{kProvider, kAKVGurumukhiProviderImpl}, {kConverter, kAKVGurumukhiConverterImpl}}},
    {kAKVKannadaNumberingBoss,
     {{kProvider, kAKVKannadaProviderImpl}, {kConverter, kAKVKannadaConverterImpl}}},
    {kAKVTeluguNumberingBoss, {{kProvider, kAKVTeluguProviderImpl}, {kConverter, kAKVTeluguConverterImpl}}},
    {kAKVTamilNumberingBoss, {{kProvider, kAKVTamilProviderImpl}, {kConverter, kAKVTamilConverterImpl}}},
    {kAKVOriyaNumberingBoss, {{kProvider, kAKVOriyaProviderImpl}, {kConverter, kAKVOriyaConverterImpl}}},
    {kAKVGujaratiNumberingBoss,
     {{kProvider, kAKVGujaratiProviderImpl}, {kConverter, kAKVGujaratiConverterImpl}}},
    {kAKVMalayalamNumberingBoss,
     {{kProvider, kAKVMalayalamProviderImpl}, {kConverter, kAKVMalayalamConverterImpl}}},
    {kAKVKhmerNumberingBoss, {{kProvider, kAKVKhmerProviderImpl}, {kConverter, kAKVKhmerConverterImpl}}},
    {kAKVThaiNumberingBoss, {{kProvider, kAKVThaiProviderImpl}, {kConverter, kAKVThaiConverterImpl}}},
    {kAKVNoneNumberingBoss, {{kProvider, kAKVNoneProviderImpl}, {kConverter, kAKVNoneConverterImpl}}},

    // This boss has no provider, so it is no numbering style of its own.
    {kAKVOverrideConverterBoss,
     {{kConverter, kAKVOverrideConverterImpl}, {IID_IAKVWRAPPEDCONVERTER, kAKVHindiConverterImpl}}},
};

// The facade goes onto a boss that the host owns, so it needs no boss of its own.
constexpr BossDeclaration kBossAdditions[] = {
    {kHostUtilitiesBoss, {{IID_IAKVFACADE, kAKVFacadeImpl}}},
};

// Each entry is a locale, a key and the text for it. The key must be the constant that the code
// passes to `SetKey` or `PMString`.
constexpr StringDeclaration kStrings[] = {
    {kEnglishLocale, kAKVParagraphComposerNameStringKey, "Akshiv Paragraph Composer"},
    {kEnglishLocale, kAKVSingleLineComposerNameStringKey, "Akshiv Single-line Composer"},
    {kEnglishLocale, kAKVNoneStyleNameKey, "None"},
};

}  // namespace

// `constinit` makes the build fail if this object ever needs code to run at load time, so it is
// complete before any dynamic initializer runs.
constinit const Declarations kPlugInDeclarations{
    .id = kAKVPluginID,
    .name = "Akshiv",
    .version = "1.0",
    .bosses = kBosses,
    .bossAdditions = kBossAdditions,
    .strings = kStrings,
};
