/*
 * Holds what the numbering styles share or do without a script: the service list of the digit
 * styles, the names of the None style, and the converter that passes its calls to another on the
 * same boss.
 */
#include "NumberingStyles.h"

#include "akshiv/AkshivIDs.h"
#include "sdk/core/InterfacePtr.h"

namespace akshiv {
namespace {

/// Two further services under which the digit styles are announced. Their use is the host's.
constexpr ServiceID kSecondDigitStyleService{0x4c02};
constexpr ServiceID kThirdDigitStyleService{0x221};

}  // namespace

void AppendDigitStyleServices(K2Vector<ServiceID>& services)
{
    // Inserts at the end, so IDs that are already in the vector stay.
    services.insert(services.end(),
                    {kNumberingStyleService, kSecondDigitStyleService, kThirdDigitStyleService});
}

void AKVNoneNumberConverter::GetStyleName(PMString* name)
{
    *name = PMString(kAKVNoneStyleNameKey);
}

void AKVNoneNumberingStyleServiceProvider::GetName(PMString* name)
{
    name->SetKey(kAKVNoneStyleNameKey);
}

Bool16 AKVOverrideNumberConverter::IsDigitStyle()
{
    // Declarations.cpp puts the Hindi converter here. That one answers true, so this answers
    // false.
    const auto wrapped = Query<INumberConverter>(this, IID_IAKVWRAPPEDCONVERTER);
    return wrapped && !wrapped->IsDigitStyle();
}

void AKVOverrideNumberConverter::GetStyleName(PMString* name)
{
    if (const auto wrapped = Query<INumberConverter>(this, IID_IAKVWRAPPEDCONVERTER))
        wrapped->GetStyleName(name);
}

void AKVOverrideNumberConverter::ConvertNumber(int32_t number, PMString* text)
{
    if (const auto wrapped = Query<INumberConverter>(this, IID_IAKVWRAPPEDCONVERTER))
        wrapped->ConvertNumber(number, text);
}

}  // namespace akshiv
