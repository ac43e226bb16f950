#pragma once

#include "sdk/core/BasicTypes.h"

namespace minihost {

class Host;

inline constexpr ClassID kSessionBoss{StandInID(0x102)};
inline constexpr ClassID kApplicationBoss{StandInID(0x103)};

/// Defines the session, the application and the utilities boss, to which the other areas add.
void InstallSession(Host& host);

}  // namespace minihost
