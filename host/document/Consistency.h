#pragma once

#include "host/document/Document.h"

namespace minihost {

bool IsPageRect(const PMRect& rect);
bool IsWithinLimits(const Preferences& preferences);
/// Whether a document's coordinates, scales and counts are within `Limits.h`. Depth is left to
/// `IsConsistent`.
bool IsWithinLimits(const Document& document);

/// Whether a document is as the commands leave one, which the rest of the host takes on trust: it is within
/// the limits, every UID names one object of the right kind, the items form trees, and the strands cover
/// their stories.
bool IsConsistent(const Document& document);

}  // namespace minihost
