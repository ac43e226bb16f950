/*
 * Follows a chain of host interfaces to its end, and runs a text command that the object's own
 * story builds. Both calls give up quietly at the first piece that is missing.
 */
#include "AKVFacade.h"

#include "sdk/text/TextCommands.h"

#include <boost/make_shared.hpp>

namespace akshiv {

IChainEnd* AKVFacade::QueryChainedInterface(IChainStart* object)
{
    if (!object)
        return nullptr;
    const auto first = Query<IChainFirstLink>(object->LookUp(IChainFirstLink::kIID));
    if (!first)
        return nullptr;
    const InterfacePtr second(first->QueryRelated(IChainSecondLink::kIID));
    const auto third = Query<IChainThirdLink>(second);
    // `Detach` leaves the reference to the caller, who releases it; otherwise the smart pointer
    // would drop it on return.
    return Query<IChainEnd>(third).Detach();
}

void AKVFacade::ProcessTextCommand(IStoryRange* object, const WideString& text)
{
    if (!object)
        return;
    const InterfacePtr story(object->QueryStory());
    const auto factory = Query<ITextCommandFactory>(story);
    if (!factory)
        return;

    const auto sharedText = boost::make_shared<WideString>(text);
    const InterfacePtr command(factory->CreateRangeCommand(object->GetRange(), sharedText, /*option=*/0));
    if (command)
        CmdUtils::ProcessCommand(command.get());
}

}  // namespace akshiv
