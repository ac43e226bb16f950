/*
 * Defines numbering styles as pairs of a converter, which writes the numbers, and a provider,
 * which announces the style. Two templates cover the scripts: their `Script` argument picks the
 * row in the tables of NativeDigits.cpp, and the aliases give the instances the names that
 * Records.cpp registers. The None style and the Override converter are classes of their own
 * because they have no row in those tables.
 */
#pragma once

#include "AKVServiceProvider.h"
#include "NativeDigits.h"
#include "sdk/text/Composition.h"

namespace akshiv {

/// Writes numbers in the digits of one script.
template <Script kScript>
class NativeDigitConverter : public CPMUnknown<INumberConverter> {
public:
    using CPMUnknown::CPMUnknown;

    Bool16 IsDigitStyle() override { return true; }
    // Replaces what `name` held, whereas `ConvertNumber` appends to its text.
    void GetStyleName(PMString* name) override { *name = NumberingStyleName(kScript); }
    void ConvertNumber(int32_t number, PMString* text) override
    {
        // The Hindi converter writes 12 as 0x0967 followed by 0x0968.
        ConvertToNativeDigits(number, text, kScript);
    }
};

// Appends the three services of a digit style, beginning with the one that `GetServiceID` returns.
// It does not depend on the script, so it is kept out of the template.
void AppendDigitStyleServices(K2Vector<ServiceID>& services);

/// Announces the numbering style of one script.
template <Script kScript>
class NativeDigitProvider : public AKVServiceProvider {
public:
    using AKVServiceProvider::AKVServiceProvider;

    // Takes the name from the same function as the converter's `GetStyleName`, so that the two
    // agree.
    void GetName(PMString* name) override { *name = NumberingStyleName(kScript); }
    ServiceID GetServiceID() override { return kNumberingStyleService; }
    // The base announces one service; this answer goes with the longer list that `GetServiceIDs`
    // gives.
    int32_t HasMultipleIDs() override { return 1; }
    void GetServiceIDs(K2Vector<ServiceID>& services) override { AppendDigitStyleServices(services); }
};

using AKVHindiNumberConverter = NativeDigitConverter<Script::kHindi>;
using AKVBengaliNumberConverter = NativeDigitConverter<Script::kBengali>;
using AKVTibetanNumberConverter = NativeDigitConverter<Script::kTibetan>;
using AKVGurumukhiNumberConverter = NativeDigitConverter<Script::kGurumukhi>;
using AKVKannadaNumberConverter = NativeDigitConverter<Script::kKannada>;
using AKVTeluguNumberConverter = NativeDigitConverter<Script::kTelugu>;
using AKVTamilNumberConverter = NativeDigitConverter<Script::kTamil>;
using AKVOriyaNumberConverter = NativeDigitConverter<Script::kOriya>;
using AKVGujaratiNumberConverter = NativeDigitConverter<Script::kGujarati>;
using AKVMalayalamNumberConverter = NativeDigitConverter<Script::kMalayalam>;
using AKVKhmerNumberConverter = NativeDigitConverter<Script::kKhmer>;
using AKVThaiNumberConverter = NativeDigitConverter<Script::kThai>;

using AKVHindiNumberingStyleServiceProvider = NativeDigitProvider<Script::kHindi>;
using AKVBengaliNumberingStyleServiceProvider = NativeDigitProvider<Script::kBengali>;
using AKVTibetanNumberingStyleServiceProvider = NativeDigitProvider<Script::kTibetan>;
using AKVGurumukhiNumberingStyleServiceProvider = NativeDigitProvider<Script::kGurumukhi>;
using AKVKannadaNumberingStyleServiceProvider = NativeDigitProvider<Script::kKannada>;
using AKVTeluguNumberingStyleServiceProvider = NativeDigitProvider<Script::kTelugu>;
using AKVTamilNumberingStyleServiceProvider = NativeDigitProvider<Script::kTamil>;
using AKVOriyaNumberingStyleServiceProvider = NativeDigitProvider<Script::kOriya>;
using AKVGujaratiNumberingStyleServiceProvider = NativeDigitProvider<Script::kGujarati>;
using AKVMalayalamNumberingStyleServiceProvider = NativeDigitProvider<Script::kMalayalam>;
using AKVKhmerNumberingStyleServiceProvider = NativeDigitProvider<Script::kKhmer>;
using AKVThaiNumberingStyleServiceProvider = NativeDigitProvider<Script::kThai>;

/// The style that writes nothing.
class AKVNoneNumberConverter : public CPMUnknown<INumberConverter> {
public:
    using CPMUnknown::CPMUnknown;

    // An Override converter that wrapped this one would therefore answer true.
    Bool16 IsDigitStyle() override { return false; }
    // The name comes from a string key, as the name table has rows for scripts only.
    void GetStyleName(PMString* name) override;
    // Leaves the text as it was, including anything that the caller has already put there.
    void ConvertNumber(int32_t /*number*/, PMString* /*text*/) override {}
};

// Keeps the single service of the base class, so None is not announced under the two further
// services of the digit styles.
class AKVNoneNumberingStyleServiceProvider : public AKVServiceProvider {
public:
    using AKVServiceProvider::AKVServiceProvider;

    void GetName(PMString* name) override;
    ServiceID GetServiceID() override { return kNumberingStyleService; }
};

/// Passes its calls to the converter that its boss carries as `IID_IAKVWRAPPEDCONVERTER`, and gives the
/// opposite answer to `IsDigitStyle`. Without that converter it answers false and writes nothing.
class AKVOverrideNumberConverter : public CPMUnknown<INumberConverter> {
public:
    using CPMUnknown::CPMUnknown;

    // The wrapped converter is looked up anew in each of these three calls, and no pointer to it
    // is kept.
    Bool16 IsDigitStyle() override;
    // Without a wrapped converter, `name` keeps what it held.
    void GetStyleName(PMString* name) override;
    void ConvertNumber(int32_t number, PMString* text) override;
};

}  // namespace akshiv
