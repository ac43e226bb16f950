#pragma once

namespace minihost {

class Host;

/// Defines the views on a story's composed lines, and what recomposes it.
void InstallLines(Host& host);

}  // namespace minihost
