/*
 * Carries out document steps through host utilities and commands, turning a missing host object or
 * a failed call into one failure value. The methods keep no state between calls, so the caller
 * holds the `UIDRef` and passes it in each time.
 */
#include "sdk/document/SDKLayoutHelper.h"

#include "sdk/core/Session.h"
#include "sdk/document/DocumentLifecycle.h"
#include "sdk/document/Documents.h"

ResultCode SDKLayoutHelper::OpenLayoutWindow(const UIDRef& document) const
{
    const InterfacePtr command(CmdUtils::CreateCommand(kOpenLayoutWindowCmdBoss));
    if (!command)
        return kFailure;
    command->SetItems(UIDList(document));
    if (CmdUtils::ProcessCommand(command.get()) != kSuccess)
        return kFailure;
    const auto data = Query<ILayoutWindowData>(command);
    // A successful command is not enough: what it opened must also offer `ILayoutWindow`. The data
    // is read only now because it is nil before the command has run.
    return data && Query<ILayoutWindow>(data->GetOpened()) ? kSuccess : kFailure;
}

UIDRef SDKLayoutHelper::OpenDocument(const IDFile& file, int32_t uiFlags) const
{
    const auto utility = QueryUtility<INewDocumentUtility>();
    if (!utility)
        return UIDRef::gNull;
    UIDRef document;
    const ResultCode result = utility->OpenFile(document, file, uiFlags, /*option1=*/0, /*option2=*/0,
                                                /*option3=*/0, /*option4=*/0);
    return result == kSuccess && Query<IDocumentRoot>(document) ? document : UIDRef::gNull;
}

ResultCode SDKLayoutHelper::CloseDocument(const UIDRef& document, Bool16 saveFirst, int32_t uiFlags,
                                          int32_t option1, int32_t option2) const
{
    const auto utility = QueryUtility<IDocumentFileUtility>();
    const InterfacePtr handler(utility ? utility->QueryFileHandler(document) : nullptr);
    if (!handler)
        return kFailure;

    // A document that cannot be saved skips this block and still goes on to be closed.
    if (saveFirst && handler->CanSave(document)) {
        handler->Save(document, uiFlags);
        // `Save` returns nothing, so the global error is the only sign of failure. Returning here
        // keeps `Close` from running after a failed save.
        if (const ResultCode error = ErrorUtils::PMGetGlobalErrorCode(); error != kSuccess)
            return error;
    }
    if (!handler->CanClose(document))
        return kFailure;
    handler->Close(document, uiFlags, option1, option2);
    return ErrorUtils::PMGetGlobalErrorCode();
}
