#pragma once

#include "akshiv/AkshivIDs.h"
#include "sdk/core/InterfaceChain.h"
#include "sdk/text/TextModel.h"

/// What Akshiv offers other plug-ins. Get it with `QueryUtility<IAKVFacade>()`.
class IAKVFacade : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_IAKVFACADE;

    /// Follows the chain of host interfaces that begins at `object`. Gives its end, which the caller
    /// releases, or nil when `object` is nil or a link is missing.
    virtual IChainEnd* QueryChainedInterface(IChainStart* object) = 0;

    /// Has the story of `object` build a command from the object's range and a copy of `text`, and runs it.
    /// Does nothing when `object` is nil or a piece is missing, and does not tell whether the command ran.
    virtual void ProcessTextCommand(IStoryRange* object, const WideString& text) = 0;
};
