#pragma once

#include "host/document/Document.h"

namespace minihost {

/// Whether a document is as the commands leave one, which the rest of the host takes on trust: every UID
/// names one object of the right kind, the items form trees, and the strands cover their stories.
bool IsConsistent(const Document& document);

}  // namespace minihost
