#pragma once

#include "sdk/core/ServiceProvider.h"

namespace akshiv {

/// The answers that all of Akshiv's providers share. Unless overridden, a provider has one service.
class AKVServiceProvider : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    int32_t GetProviderFlag() override { return 0; }
    int32_t GetProviderMode() override { return 0; }
    int32_t GetProviderKind() override { return 2; }
};

}  // namespace akshiv
