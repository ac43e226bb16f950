/*
 * Exports documents through host commands and single items or pages as JPEG pictures. The document
 * path checks its reference, resolves the document root and fills in the export command for the
 * first page. The JPEG paths narrow down step by step: a page index becomes a page item, the item
 * is drawn into a snapshot, and the snapshot is encoded into a stream. A file is written only
 * after the complete picture exists in memory.
 */
#include "utils/KYT_ExportUtils.h"

#include "sdk/graphics/Export.h"
#include "sdk/layout/Pages.h"
#include "utils/Conventions.h"

namespace utilvane {
namespace {

constexpr uint32_t kJPEGFileMode = 10;
constexpr uint32_t kJPEGFileType = FourCharCode("JPEG");
constexpr uint32_t kJPEGFileCreator = FourCharCode("ogle");

ResultCode RunFirstOutputCommand()
{
    const auto command = NewCommand(kFirstOutputCmdBoss);
    const auto data = Query<IFirstOutputData>(command);
    if (!data)
        return kFailure;
    data->SetFirstValue(17);
    data->SetSecondValue(29);
    return RunCommand(command);
}

}  // namespace

// Resolves the reference to a document root and passes on to ExportDocument. A missing root is a
// failure.
ResultCode KYT_ExportUtils::ExportDocumentRef(const UIDRef& document, const IDFile* file, int32_t option,
                                              UIDList* list, int32_t value)
{
    const IDataBase* const database = document.GetDataBase();
    // A UID for which the database knows no class is turned away before an interface is queried
    // from it.
    if (!database || document.GetUID() == kInvalidUID
        || database->ClassOf(document.GetUID()) == kInvalidClass)
        return kFailure;
    const auto root = Query<IDocumentRoot>(document);
    return root ? ExportDocument(root.get(), file, option, list, value) : kFailure;
}

// Exports the page at index 0 alone. The list and value parameters have no effect.
ResultCode KYT_ExportUtils::ExportDocument(IDocumentRoot* document, const IDFile* file, int32_t option,
                                           UIDList* /*list*/, int32_t /*value*/)
{
    if (!document || !file)
        return kFailure;
    const auto pages = Query<IDocumentPages>(document);
    const UID first = pages ? pages->GetPageAt(0) : kInvalidUID;
    if (first == kInvalidUID)
        return kFailure;
    const UIDList exported(GetDataBase(document), {first});

    const auto command = NewCommand(kExportDocumentCmdBoss);
    if (!SetData<IExportFileData>(command, file))
        return kFailure;
    // The same one-page list goes to the command here and to its content data below, so the two
    // have to be changed together.
    command->SetItems(exported);

    const auto content = Query<IExportContentData>(command);
    if (!content)
        return kFailure;
    content->SetPages(exported, /*option=*/0);
    PMString name;
    document->GetName(name);
    content->SetName(name);

    const auto options = Query<IExportOptionsData>(command);
    if (!options)
        return kFailure;
    options->SetValue(2);
    // An option of 0 means that the command keeps the setting it was created with.
    if (option != 0)
        options->SetOption(option);
    return OrGlobalError(RunCommand(command));
}

ResultCode KYT_ExportUtils::ExportItemAsJPEGFile(const UIDRef& item, const IDFile& file, const PMReal& scale,
                                                 const PMReal& resolution, int32_t flags, uint8_t byteFlag,
                                                 const PMReal& furtherReal,
                                                 SnapshotUtils::SSJPEGQuality quality)
{
    // Opening the file empties it, so the picture is made in memory first.
    std::string jpeg;
    const InterfacePtr memory(StreamUtil::CreateBufferStream(jpeg));
    if (!memory)
        return kFailure;
    const ResultCode result =
        ExportItemAsJPEGStream(item, memory.get(), scale, resolution, flags, byteFlag, furtherReal, quality);
    // Closed before the result is tested, so the stream is finished on failure too, and before the
    // string is read for writing.
    memory->Close();
    // On this return the target file has not been opened, so an existing file keeps its contents.
    if (result != kSuccess)
        return result;

    const InterfacePtr stream(
        StreamUtil::CreateFileStreamWrite(file, kJPEGFileMode, kJPEGFileType, kJPEGFileCreator));
    if (!stream)
        return kFailure;
    stream->Write(jpeg);
    stream->Close();
    // The failure state is asked for after closing, so that trouble while closing counts as well
    // as trouble while writing.
    return stream->HasFailed() ? kFailure : kSuccess;
}

// Draws the item into a snapshot and encodes that into the caller's stream. The one scale serves
// for both directions.
ResultCode KYT_ExportUtils::ExportItemAsJPEGStream(const UIDRef& item, IPMStream* stream, const PMReal& scale,
                                                   const PMReal& resolution, int32_t flags, uint8_t byteFlag,
                                                   const PMReal& furtherReal,
                                                   SnapshotUtils::SSJPEGQuality quality)
{
    if (!stream)
        return kFailure;
    const SnapshotUtils snapshot(item, scale, scale, resolution, /*option1=*/72.0, /*option2=*/0.0, flags,
                                 byteFlag,
                                 /*option3=*/0, /*option4=*/0, SnapshotUtils::Transparencies{3}, furtherReal,
                                 /*option5=*/1, /*option6=*/0);
    // Nothing is encoded from a snapshot that could not be made; its own status is returned
    // instead.
    if (const ResultCode status = snapshot.GetStatus(); status != kSuccess)
        return status;
    return snapshot.ExportImageToJPEG(stream, SnapshotUtils::SSJPEGEncoding{0}, quality);
}

ResultCode KYT_ExportUtils::ExportDocPageAsJPEG(IDocumentRoot* document, const IDFile& file,
                                                int32_t pageIndex, int32_t flags, int32_t quality)
{
    return document ? ExportPageAsJPEG(GetUIDRef(document), file, pageIndex, flags, quality) : kFailure;
}

// Turns the page index into a page UID and exports that page like any other item, at its natural
// scale and a resolution of 72. An index without a valid page fails before the file is touched.
ResultCode KYT_ExportUtils::ExportPageAsJPEG(const UIDRef& document, const IDFile& file, int32_t pageIndex,
                                             int32_t flags, int32_t quality)
{
    const auto pages = Query<IDocumentPages>(document);
    const UID page = pages ? pages->GetPageAt(pageIndex) : kInvalidUID;
    if (page == kInvalidUID)
        return kFailure;
    return ExportItemAsJPEGFile(document.WithUID(page), file, /*scale=*/1.0, /*resolution=*/72.0, flags,
                                /*byteFlag=*/0,
                                /*furtherReal=*/7.0, SnapshotUtils::SSJPEGQuality{quality});
}

// Runs two commands in a fixed order. The second, which carries the file and the object, is made
// only after the first has succeeded; otherwise the first one's error is returned.
ResultCode KYT_ExportUtils::RunOutputCommands(IPMUnknown* object, const IDFile* file)
{
    if (!object || !file)
        return kFailure;
    if (const ResultCode result = RunFirstOutputCommand(); result != kSuccess)
        return result;

    const auto command = NewCommand(kSecondOutputCmdBoss);
    if (!SetData<ISecondOutputData>(command, file, object, /*option1=*/1, /*option2=*/0))
        return kFailure;
    return RunCommand(command);
}

}  // namespace utilvane
