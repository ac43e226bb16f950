/*
 * Declares the class behind `IAKVFacade`, which Declarations.cpp adds to the host's utilities boss
 * under `IID_IAKVFACADE`.
 */
#pragma once

#include "akshiv/IAKVFacade.h"
#include "sdk/core/CPMUnknown.h"

namespace akshiv {

class AKVFacade : public CPMUnknown<IAKVFacade> {
public:
    using CPMUnknown::CPMUnknown;

    IChainEnd* QueryChainedInterface(IChainStart* object) override;
    void ProcessTextCommand(IStoryRange* object, const WideString& text) override;
};

}  // namespace akshiv
