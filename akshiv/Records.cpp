#include "AKVFacade.h"
#include "Composers.h"
#include "NumberingStyles.h"
#include "sdk/plugin/PlugInSupport.h"

namespace akshiv {
namespace {

// The host receives these from the last to the first.
const ListedRecord kRecords[] = {
    RecordFor<AKVParagraphComposer>(kAKVParagraphComposerImpl),
    RecordFor<AKVParagraphComposerServiceProvider>(kAKVParagraphComposerProviderImpl),
    RecordFor<AKVSingleLineComposer>(kAKVSingleLineComposerImpl),
    RecordFor<AKVSingleLineComposerServiceProvider>(kAKVSingleLineComposerProviderImpl),
    RecordFor<AKVFacade>(kAKVFacadeImpl),
    RecordFor<AKVBengaliNumberConverter>(kAKVBengaliConverterImpl),
    RecordFor<AKVBengaliNumberingStyleServiceProvider>(kAKVBengaliProviderImpl),
    RecordFor<AKVGujaratiNumberConverter>(kAKVGujaratiConverterImpl),
    RecordFor<AKVGujaratiNumberingStyleServiceProvider>(kAKVGujaratiProviderImpl),
    RecordFor<AKVGurumukhiNumberConverter>(kAKVGurumukhiConverterImpl),
    RecordFor<AKVGurumukhiNumberingStyleServiceProvider>(kAKVGurumukhiProviderImpl),
    RecordFor<AKVHindiNumberConverter>(kAKVHindiConverterImpl),
    RecordFor<AKVHindiNumberingStyleServiceProvider>(kAKVHindiProviderImpl),
    RecordFor<AKVKannadaNumberConverter>(kAKVKannadaConverterImpl),
    RecordFor<AKVKannadaNumberingStyleServiceProvider>(kAKVKannadaProviderImpl),
    RecordFor<AKVKhmerNumberConverter>(kAKVKhmerConverterImpl),
    RecordFor<AKVKhmerNumberingStyleServiceProvider>(kAKVKhmerProviderImpl),
    RecordFor<AKVMalayalamNumberConverter>(kAKVMalayalamConverterImpl),
    RecordFor<AKVMalayalamNumberingStyleServiceProvider>(kAKVMalayalamProviderImpl),
    RecordFor<AKVNoneNumberConverter>(kAKVNoneConverterImpl),
    RecordFor<AKVNoneNumberingStyleServiceProvider>(kAKVNoneProviderImpl),
    RecordFor<AKVOriyaNumberConverter>(kAKVOriyaConverterImpl),
    RecordFor<AKVOriyaNumberingStyleServiceProvider>(kAKVOriyaProviderImpl),
    RecordFor<AKVOverrideNumberConverter>(kAKVOverrideConverterImpl),
    RecordFor<AKVTamilNumberConverter>(kAKVTamilConverterImpl),
    RecordFor<AKVTamilNumberingStyleServiceProvider>(kAKVTamilProviderImpl),
    RecordFor<AKVTeluguNumberConverter>(kAKVTeluguConverterImpl),
    RecordFor<AKVTeluguNumberingStyleServiceProvider>(kAKVTeluguProviderImpl),
    RecordFor<AKVThaiNumberConverter>(kAKVThaiConverterImpl),
    RecordFor<AKVThaiNumberingStyleServiceProvider>(kAKVThaiProviderImpl),
    RecordFor<AKVTibetanNumberingStyleServiceProvider>(kAKVTibetanProviderImpl),
    RecordFor<AKVTibetanNumberConverter>(kAKVTibetanConverterImpl),
};

}  // namespace
}  // namespace akshiv
