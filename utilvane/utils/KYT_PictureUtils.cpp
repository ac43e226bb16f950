/*
 * Imports pictures, replaces the picture in a graphic frame, reads the names of links and sets
 * opacity. ReplaceFrameImage joins the helpers here with I_KYT_PageItemUtils: it imports the new
 * file first, then deletes the old picture, then places the new one, so that a failed import
 * leaves the frame as it was. Success is judged not by command results alone, as some methods also
 * consult the host's global error state, which has to be clear beforehand.
 */
#include "utils/KYT_PictureUtils.h"

#include "sdk/core/CAlert.h"
#include "sdk/graphics/Pictures.h"
#include "utils/Conventions.h"
#include "utils/HostQueries.h"
#include "utilvane/I_KYT_PageItemUtils.h"

#include <algorithm>

namespace utilvane {
namespace {

// Only the low four bits count: 0x12 is reduced to 2 and accepted, 0x14 to 4 and refused. The
// accepted values are those with bit 1 set, except 7.
bool IsImportMode(int32_t mode)
{
    constexpr int32_t kModeBits = 0xf;
    constexpr int32_t kModes[] = {2, 3, 6, 10, 11, 14, 15};
    return std::ranges::count(kModes, mode & kModeBits) > 0;
}

void ShowInvalidURIAlert()
{
    PMString message("InvalidURI");
    // Shows the text as it stands instead of treating it as a key to translate.
    message.SetTranslatable(false);
    CAlert::InformationAlert(message);
}

struct LinkNames {
    PMString full;
    PMString brief;
};

// Goes from the key to a link ID, from there to the link's entry, and on to the object that
// carries the names, in the same database as `object`. `which` picks the member to return, so both
// public getters share this path. `name` is written only on success.
ResultCode ReadLinkName(const IPMUnknown* object, uint32_t key, PMString LinkNames::*which, PMString& name)
{
    const auto lookup = Query<ILinkLookup>(object);
    if (!lookup)
        return kFailure;
    InterfacePtr<ILinkEntry> entry;
    if (const auto keys = QueryUtility<ILinkKeyUtility>())
        entry = InterfacePtr(lookup->QueryEntry(keys->GetLinkID(key)));
    // Covers two cases: the key utility was not available, or the lookup has no entry for this ID.
    if (!entry)
        return kFailure;
    const auto named = Query<ILinkNames>(UIDRef(GetDataBase(object), entry->GetNamedObject()));
    if (!named)
        return kFailure;

    const LinkNames names{PMString(named->GetFullName(/*option=*/0)),
                          PMString(named->GetShortName(/*option=*/0))};
    name = names.*which;
    return kSuccess;
}

/// `imported` receives whatever the import made, also if it then failed.
ResultCode ImportPicture(IDataBase* database, const PMString& path, UIDList& imported)
{
    const auto command = NewCommand(kImportPictureCmdBoss);
    const auto data = Query<IImportData>(command);
    if (!data)
        return kFailure;
    const std::optional<URI> uri = URIOf(FileUtils::PMStringToIDFile(path));
    if (!uri)
        return kFailure;
    data->SetURI(database, *uri, /*option1=*/0, /*flag=*/1, /*option2=*/0, /*option3=*/0, kInvalidUID);

    const ResultCode result = RunCommand(command);
    // Read before the result is judged, so that the caller can delete items left by a failed
    // import.
    if (command->GetItems())
        imported = *command->GetItems();
    // A command that succeeds but yields no items counts as a failure, since there would be
    // nothing to place.
    return result == kSuccess && imported.IsEmpty() ? kFailure : result;
}

/// Deletes `old`, unless it is null, only once nothing but the placing itself can still fail.
ResultCode PlaceInstead(I_KYT_PageItemUtils& pageItems, const UIDRef& frame, const UIDList& imported,
                        const UIDRef& old)
{
    // The command and its placement data are prepared before the deletion; if that fails, the old
    // picture is still in the frame.
    const auto command = NewCommand(kPlaceItemsCmdBoss, imported);
    if (!SetData<IPlacementData>(command, frame, /*corners=*/nullptr, /*option=*/0))
        return kFailure;
    // If the old picture cannot be deleted, its error is returned and the new one is not placed.
    const ResultCode deleted = old != UIDRef::gNull ? pageItems.DeleteItem(old) : kSuccess;
    return deleted == kSuccess ? RunCommand(command) : deleted;
}

}  // namespace

ResultCode KYT_PictureUtils::ImportAndPlaceFile(IImportTarget* target, const PMString& path, int32_t mode)
{
    if (!target)
        return kFailure;
    IDataBase* const database = GetDataBase(target);
    const auto uris = QueryUtility<IFileURIUtility>();
    if (!uris)
        return kFailure;
    URI uri;
    if (!uris->ToURI(IDFile(path), uri))
        ShowInvalidURIAlert();
    // An error already pending would make the check after the command report a failure that is not
    // its own, so it stops the import here.
    if (!IsImportMode(mode) || !ErrorUtils::PMGetGlobalErrorString().IsEmpty())
        return kFailure;

    // Starts out invalid, so the test below notices when no source was made.
    UID source = kInvalidUID;
    AskUtility(&IImportSourceUtility::MakeSource, database, uri, /*option1=*/0x101, /*option2=*/PMString(),
               source);
    if (source == kInvalidUID)
        return kFailure;

    const auto command = NewCommand(kImportAndPlaceCmdBoss);
    const auto data = Query<IImportData>(command);
    if (!data)
        return kFailure;
    data->SetSource(database, source, /*option1=*/0, target->GetTargetID(), /*option2=*/0, /*option3=*/0,
                    /*option4=*/0);
    // Both signs must agree: the command's result and an empty global error string.
    return RunCommand(command) == kSuccess && ErrorUtils::PMGetGlobalErrorString().IsEmpty() ? kSuccess
                                                                                             : kFailure;
}

ResultCode KYT_PictureUtils::GetLinkFullName(IPMUnknown* object, uint32_t key, PMString& name)
{
    return ReadLinkName(object, key, &LinkNames::full, name);
}

ResultCode KYT_PictureUtils::GetLinkShortName(IPMUnknown* object, uint32_t key, PMString& name)
{
    return ReadLinkName(object, key, &LinkNames::brief, name);
}

ResultCode KYT_PictureUtils::ReplaceFrameImage(int32_t /*unused*/, const UIDRef& frame, const PMString& path)
{
    const auto pageItems = Query<I_KYT_PageItemUtils>(this);
    if (!pageItems || !pageItems->IsGraphicFrame(frame))
        return kFailure;
    // Lives until the method returns, so the commands of the deletion, import and placing run
    // within it.
    const ScopedSequence sequence;
    if (!sequence)
        return kFailure;

    const auto hierarchy = Query<IItemHierarchy>(frame);
    if (!hierarchy)
        return kFailure;
    // Stays null for an empty frame, which PlaceInstead takes to mean that there is nothing to
    // delete.
    UIDRef old;
    if (hierarchy->CountChildren() > 0) {
        const auto child = QueryFirstChild(hierarchy);
        // With an error pending the old picture could not be deleted, and nor could the new one.
        if (!child || GlobalErrorPending())
            return kFailure;
        old = GetUIDRef(child.get());
    }
    // An empty path means removing the picture; in a frame that has none, that is a failure.
    if (path.IsEmpty())
        return old != UIDRef::gNull ? pageItems->DeleteItem(old) : kFailure;

    UIDList imported;
    ResultCode result = ImportPicture(frame.GetDataBase(), path, imported);
    if (result == kSuccess)
        result = PlaceInstead(*pageItems, frame, imported, old);
    // Cleans up the imported items whether the import or the placing failed, and the original
    // error is still what gets returned.
    if (result != kSuccess)
        pageItems->DeleteItems(imported);
    return result;
}

ResultCode KYT_PictureUtils::SetOpacity(const UIDList& items, int32_t percentage)
{
    const auto command = NewCommand(kOpacityCmdBoss, items);
    const auto data = Query<IOpacityData>(command);
    if (!data)
        return kFailure;
    // The command takes the complement of the opacity: 30 percent is stored as 70, and 100 percent
    // as 0.
    data->SetReal(PMReal{100} - percentage);
    data->SetInteger(/*option=*/1);
    // A global error turns a successful run into a failure, and any other error code is reduced to
    // kFailure.
    return OrGlobalError(RunCommand(command)) == kSuccess ? kSuccess : kFailure;
}

}  // namespace utilvane
