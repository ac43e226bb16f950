/*
 * Short, nil-tolerant lookups from a document or an item to related host objects, shared by the
 * utilities.
 */
#include "utils/HostQueries.h"

#include "utils/Conventions.h"

namespace utilvane {

IDocumentRoot* FrontDocument()
{
    return AskUtility(&IFrontDocumentUtility::GetFrontDocument);
}

InterfacePtr<IPageSetupPreferences> QueryPageSetup(const UIDRef& document)
{
    const auto root = Query<IDocumentRoot>(document);
    if (!root)
        return {};
    return Query<IPageSetupPreferences>(Query<IDocumentWorkspace>(root->GetWorkspace()));
}

int32_t PageSetupNumber(const IPageSetupPreferences& setup, Bool16 flag)
{
    return setup.GetNumber(setup.GetKey(flag, /*option1=*/0, /*option2=*/0));
}

InterfacePtr<IItemHierarchy> QueryFirstChild(const InterfacePtr<IItemHierarchy>& parent)
{
    // The count is tested before index 0 is asked for, so a nil parent and a childless one both
    // give nil.
    return InterfacePtr(parent && parent->CountChildren() > 0 ? parent->QueryChildAt(0) : nullptr);
}

}  // namespace utilvane
