/*
 * Carries the SDK's free and static functions over to the one RunningHost. Constructing a host
 * registers it in a file-local pointer, and destroying it clears that pointer; in between, calls
 * reach its virtual functions through RunningHost::Get. Most functions pass their arguments
 * straight on, while a few first reduce an interface to its UIDRef or tidy the arguments.
 */
#include "sdk/RunningHost.h"
#include "sdk/core/CAlert.h"
#include "sdk/document/Documents.h"
#include "sdk/layout/Items.h"
#include "sdk/ui/PanelsAndDialogs.h"

#include <cassert>

namespace {
// Not owned: the host's own constructor and destructor set and clear it.
RunningHost* gRunningHost = nullptr;
}

RunningHost::RunningHost()
{
    assert(!gRunningHost);
    // The derived host is not yet constructed here, so its overrides cannot be called through Get
    // until its own constructor runs.
    gRunningHost = this;
}

RunningHost::~RunningHost()
{
    // Runs after the derived host's members are destroyed, so code called during their destruction
    // still finds a host.
    gRunningHost = nullptr;
}

RunningHost& RunningHost::Get()
{
    assert(gRunningHost);
    return *gRunningHost;
}

ISession* GetExecutionContextSession()
{
    // Reads the pointer directly, since Get would assert: asking for the session outside a host's
    // lifetime gives nil.
    return gRunningHost ? gRunningHost->Session() : nullptr;
}

IPMUnknown* UtilsBoss::QueryUtils(PMIID iid)
{
    return RunningHost::Get().QueryUtility(iid);
}

IObjectModel* GetObjectModelInstance()
{
    return RunningHost::Get().Model();
}

IPMUnknown* CreateObject(ClassID boss, PMIID iid, IObjectModel* model)
{
    // The model serves only as a guard and is not passed on; a nil one gives nil without reaching
    // the host.
    return model ? RunningHost::Get().CreateObject(boss, iid) : nullptr;
}

UIDRef GetUIDRef(const IPMUnknown* object)
{
    // Nil is passed on too, so Locate itself has to answer it with `UIDRef::gNull`.
    return RunningHost::Get().Locate(object);
}

ICommand* CmdUtils::CreateCommand(ClassID command)
{
    return RunningHost::Get().CreateCommand(command);
}

ResultCode CmdUtils::ProcessCommand(ICommand* command)
{
    return RunningHost::Get().ProcessCommand(command);
}

CommandSequence* CmdUtils::BeginCommandSequence()
{
    return RunningHost::Get().BeginSequence();
}

void CmdUtils::EndCommandSequence(CommandSequence* sequence)
{
    RunningHost::Get().EndSequence(sequence);
}

ResultCode ErrorUtils::PMGetGlobalErrorCode()
{
    return RunningHost::Get().GlobalError();
}

PMString ErrorUtils::PMGetGlobalErrorString()
{
    return RunningHost::Get().GlobalErrorText();
}

IPMUnknown* QueryPreferences(PMIID iid, const UIDRef& context)
{
    return RunningHost::Get().QueryPreferences(iid, context);
}

void TransformParentPointToPasteboard(const IItemTransform* object, PMPoint* point)
{
    *point = RunningHost::Get().ParentPointToPasteboard(GetUIDRef(object), *point);
}

// Overwrites the rectangle in place. A second call on the same one would take parent coordinates
// for inner ones.
void TransformInnerRectToParent(const IItemGeometry* item, PMRect* rect)
{
    *rect = RunningHost::Get().InnerRectToParent(GetUIDRef(item), *rect);
}

void TransformInnerRectToPasteboard(const IItemGeometry* item, PMRect* rect)
{
    *rect = RunningHost::Get().InnerRectToPasteboard(GetUIDRef(item), *rect);
}

IPMStream* StreamUtil::CreateFileStreamWrite(const IDFile& file, uint32_t mode, uint32_t fileType,
                                             uint32_t creator)
{
    return RunningHost::Get().CreateFileStream(file, mode, fileType, creator);
}

IPMStream* StreamUtil::CreateBufferStream(std::string& buffer)
{
    return RunningHost::Get().CreateBufferStream(buffer);
}

void CAlert::InformationAlert(const PMString& message)
{
    // The empty list means no buttons were asked for, and the returned number is dropped.
    RunningHost::Get().ShowAlert(message, {});
}

int16_t CAlert::ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                           const PMString& button3, int16_t /*firstValue*/, int16_t /*secondValue*/)
{
    K2Vector<PMString> buttons{button1, button2, button3};
    // Closes the gaps: with button2 equal to `kNullString`, button3 becomes the second entry that
    // the host receives.
    std::erase(buttons, kNullString);
    return RunningHost::Get().ShowAlert(message, buttons);
}

PMLocaleId WLocaleSetting::GetLocale()
{
    return RunningHost::Get().Locale();
}
