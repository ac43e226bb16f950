#pragma once

#include "host/Host.h"

namespace minihost::cli {

/// Shows the three plug-ins at work on `sample`, the front document, and tells of each step. Throws when one
/// fails.
void Tour(Host& host, const UIDRef& sample);

void ShowAboutBox(Host& host);

}  // namespace minihost::cli
