/*
 * Gives the numbers and string keys by which the plug-in's declarations, its records and its
 * classes refer to the same things. A number has to be unique only among IDs of its own kind:
 * 0x155b05 is an interface, a boss and an implementation at once.
 */
#pragma once

// Akshiv's IDs, all from its range 0x155b00 to 0x155b34.

#include "sdk/core/BasicTypes.h"

#include <string_view>

// The first number of the range. The composers' string keys begin with it as well.
inline constexpr PluginID kAKVPluginID{0x155b00};

/// The converter that the Override converter wraps, on the same boss.
inline constexpr PMIID IID_IAKVWRAPPEDCONVERTER{0x155b05};
// Plug-ins that use IAKVFacade.h have this number compiled into them, so with a new one they would
// no longer find the facade.
inline constexpr PMIID IID_IAKVFACADE{0x155b09};

// Documents name a composer or a numbering style by its boss, so these must not change.
inline constexpr ClassID kAKVParagraphComposerBoss{0x155b01};
inline constexpr ClassID kAKVSingleLineComposerBoss{0x155b02};
// From here to Thai the bosses follow the order of `Script`: Hindi is 0 and has 0x155b03, Thai is
// 11 and has 0x155b0e.
inline constexpr ClassID kAKVHindiNumberingBoss{0x155b03};
inline constexpr ClassID kAKVBengaliNumberingBoss{0x155b04};
inline constexpr ClassID kAKVTibetanNumberingBoss{0x155b05};
inline constexpr ClassID kAKVGurumukhiNumberingBoss{0x155b06};
inline constexpr ClassID kAKVKannadaNumberingBoss{0x155b07};
inline constexpr ClassID kAKVTeluguNumberingBoss{0x155b08};
inline constexpr ClassID kAKVTamilNumberingBoss{0x155b09};
inline constexpr ClassID kAKVOriyaNumberingBoss{0x155b0a};
inline constexpr ClassID kAKVGujaratiNumberingBoss{0x155b0b};
inline constexpr ClassID kAKVMalayalamNumberingBoss{0x155b0c};
inline constexpr ClassID kAKVKhmerNumberingBoss{0x155b0d};
inline constexpr ClassID kAKVThaiNumberingBoss{0x155b0e};
// None has no value in `Script`, so its number simply follows the last script's.
inline constexpr ClassID kAKVNoneNumberingBoss{0x155b0f};
inline constexpr ClassID kAKVOverrideConverterBoss{0x155b10};

// Each implementation is named in Declarations.cpp and tied to its class in Records.cpp. A
// provider comes just before its converter or composer, but the pairs do not follow `Script` and
// there are gaps, such as 0x155b27, so an ID cannot be worked out from a script's number.
inline constexpr ImplementationID kAKVParagraphComposerProviderImpl{0x155b03};
inline constexpr ImplementationID kAKVParagraphComposerImpl{0x155b04};
inline constexpr ImplementationID kAKVSingleLineComposerProviderImpl{0x155b05};
inline constexpr ImplementationID kAKVSingleLineComposerImpl{0x155b06};
inline constexpr ImplementationID kAKVHindiProviderImpl{0x155b14};
// Two bosses use this one: the Hindi style as its converter, and the Override boss as the
// converter it wraps.
inline constexpr ImplementationID kAKVHindiConverterImpl{0x155b15};
inline constexpr ImplementationID kAKVGujaratiProviderImpl{0x155b16};
inline constexpr ImplementationID kAKVGujaratiConverterImpl{0x155b17};
// Has no provider beside it, as its boss announces no style.
inline constexpr ImplementationID kAKVOverrideConverterImpl{0x155b18};
inline constexpr ImplementationID kAKVBengaliProviderImpl{0x155b19};
inline constexpr ImplementationID kAKVBengaliConverterImpl{0x155b1a};
inline constexpr ImplementationID kAKVKannadaProviderImpl{0x155b1b};
inline constexpr ImplementationID kAKVKannadaConverterImpl{0x155b1c};
inline constexpr ImplementationID kAKVGurumukhiProviderImpl{0x155b1d};
inline constexpr ImplementationID kAKVGurumukhiConverterImpl{0x155b1e};
inline constexpr ImplementationID kAKVTamilProviderImpl{0x155b1f};
inline constexpr ImplementationID kAKVTamilConverterImpl{0x155b20};
inline constexpr ImplementationID kAKVTeluguProviderImpl{0x155b21};
inline constexpr ImplementationID kAKVTeluguConverterImpl{0x155b22};
inline constexpr ImplementationID kAKVOriyaProviderImpl{0x155b23};
inline constexpr ImplementationID kAKVOriyaConverterImpl{0x155b24};
inline constexpr ImplementationID kAKVMalayalamProviderImpl{0x155b25};
inline constexpr ImplementationID kAKVMalayalamConverterImpl{0x155b26};
inline constexpr ImplementationID kAKVNoneProviderImpl{0x155b28};
inline constexpr ImplementationID kAKVNoneConverterImpl{0x155b29};
inline constexpr ImplementationID kAKVTibetanProviderImpl{0x155b2a};
inline constexpr ImplementationID kAKVTibetanConverterImpl{0x155b2b};
inline constexpr ImplementationID kAKVKhmerProviderImpl{0x155b2d};
inline constexpr ImplementationID kAKVKhmerConverterImpl{0x155b2e};
inline constexpr ImplementationID kAKVThaiProviderImpl{0x155b2f};
inline constexpr ImplementationID kAKVThaiConverterImpl{0x155b30};
inline constexpr ImplementationID kAKVFacadeImpl{0x155b34};

// The providers pass this key to `SetKey`, and Declarations.cpp gives its English text. Both use
// the constant, so they cannot drift apart.
inline constexpr std::string_view kAKVParagraphComposerNameStringKey =
    "0x155b00kAKVParagraphComposerNameStringKey";
inline constexpr std::string_view kAKVSingleLineComposerNameStringKey =
    "0x155b00kAKVSingleLineComposerNameStringKey";
// Unlike the composers' keys, this one reads the same as its English text.
inline constexpr std::string_view kAKVNoneStyleNameKey = "None";
