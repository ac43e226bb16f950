#pragma once

// The readers of a document's default style, which the document and the style utilities both offer.

#include "sdk/core/PMString.h"
#include "sdk/core/UIDRef.h"

namespace utilvane {

ResultCode ReadDefaultStyleName(const UIDRef& document, PMString& name, UID* uid);
ResultCode ReadDefaultStyleRealAttribute(const UIDRef& document, PMReal& value);

}  // namespace utilvane
