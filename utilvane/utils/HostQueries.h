#pragma once

// Ways through the host's objects that several utilities take. Each gives nil where something is missing.

#include "sdk/document/Documents.h"
#include "sdk/layout/Items.h"
#include "sdk/layout/Pages.h"

namespace utilvane {

/// Lent.
IDocumentRoot* FrontDocument();

/// The page-setup preferences of a document's workspace.
InterfacePtr<IPageSetupPreferences> QueryPageSetup(const UIDRef& document);

/// The number that the host's page-setup commands take, for a flag.
int32_t PageSetupNumber(const IPageSetupPreferences& setup, Bool16 flag);

InterfacePtr<IItemHierarchy> QueryFirstChild(const InterfacePtr<IItemHierarchy>& parent);

}  // namespace utilvane
