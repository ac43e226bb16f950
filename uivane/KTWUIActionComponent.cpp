/*
 * Turns the about action into a modal alert; its text is passed as a key that the string table in
 * Declarations.cpp maps to English.
 */
#include "KTWUIActionComponent.h"

#include "sdk/core/CAlert.h"
#include "uivane/UivaneIDs.h"

namespace uivane {

void KTWUIActionComponent::HandleAction(IActiveContext* /*context*/, ActionID action)
{
    if (action == kKTWUIAboutActionID)
        ShowAboutBox();
}

void KTWUIActionComponent::ShowAboutBox()
{
    CAlert::ModalAlert(PMString(kKTWUIAboutBoxStringKey), PMString("OK"), kNullString, kNullString,
                       /*firstValue=*/1, /*secondValue=*/1);
}

}  // namespace uivane
