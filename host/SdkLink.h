#pragma once

#include "sdk/RunningHost.h"

#include <memory>

namespace minihost {

class Host;

/// While the result lives, the SDK's free functions reach `host`.
std::unique_ptr<RunningHost> LinkSdkTo(Host& host);

}  // namespace minihost
