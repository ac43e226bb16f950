#pragma once

#include "sdk/core/IDFile.h"
#include "sdk/core/UIDRef.h"

/// Common steps with documents, each made of several calls to the host.
class SDKLayoutHelper {
public:
    /// 0 when a layout window was opened, otherwise 1.
    ResultCode OpenLayoutWindow(const UIDRef& document) const;

    /// The opened document, or `UIDRef::gNull`.
    UIDRef OpenDocument(const IDFile& file, int32_t uiFlags) const;

    /// Closes a document and gives the global error. With `saveFirst`, a document that can be saved is saved
    /// first, and an error after that is the result and leaves it open.
    ///
    /// A document that cannot be closed gives 1, also after a save: callers rely on 0 meaning closed.
    ResultCode CloseDocument(const UIDRef& document, Bool16 saveFirst, int32_t uiFlags, int32_t option1,
                             int32_t option2) const;
};
