/*
 * Carries a document from creation or opening, through saving, to closing. New documents come from
 * a command and opened ones from a file's text, and both enter through `OpenDocuments::Add`. The
 * file handler keeps no state of its own: its methods take the document each time, and since
 * saving and closing return nothing, their failures go to `globalError`. `InstallLifecycle` binds
 * these classes to their bosses and defines the two commands.
 */
#include "host/document/Lifecycle.h"

#include "host/Host.h"
#include "host/core/Files.h"
#include "host/document/Consistency.h"
#include "host/document/DocumentJson.h"
#include "host/document/OpenDocuments.h"
#include "host/document/Pagination.h"

namespace minihost {
namespace {

constexpr ClassID kFileHandlerBoss{StandInID(0x211)};
constexpr ClassID kLayoutWindowBoss{StandInID(0x212)};

class NewDocumentUtility : public Facet<INewDocumentUtility> {
public:
    using Facet::Facet;

    ResultCode OpenFile(UIDRef& document, const IDFile& file, int32_t, int32_t, int32_t, int32_t,
                        int32_t) override
    {
        const std::optional<std::string> text = ReadFile(PathOf(file));
        // An unreadable file and text that is no consistent document end alike in `kFileError`,
        // with `document` left as it was.
        std::optional<Document> content = text ? FromJson(*text) : std::nullopt;
        if (!content)
            return kFileError;
        Database& database = OpenDocuments::Of(GetHost()).Add(std::move(*content));
        // Remembered so that `Save`, which is given no file, can write back here.
        database.file = file;
        document = database.Root();
        return kSuccess;
    }

    ICommand* CreateNewDocumentCommand(int32_t uiFlags, int32_t option1, int32_t option2) override
    {
        Command* const command = GetHost().commands.Create(kNewDocumentCmdBoss);
        // These three open the list of options; later `SetOption` calls append to it.
        if (command)
            command->Data<NewDocumentData>().options = {uiFlags, option1, option2};
        return command;
    }
};

ResultCode CreateDocument(Command& command)
{
    const auto& data = command.Data<NewDocumentData>();
    if (!IsWithinLimits(data.preferences) || data.pageCount < 1 || data.pageCount > kMostPages)
        return kBadInput;
    Document document = NewDocument(data.preferences, data.pageCount);
    // Preferences and page count may each be within limits and still add up to a document that is
    // not. The check comes before `Add`, so a refused document is never opened.
    if (!IsWithinLimits(document))
        return kBadInput;

    Database& database = OpenDocuments::Of(command.GetHost()).Add(std::move(document));
    command.SetItems(UIDList(database.Root()));
    return kSuccess;
}

/// A document can be neither closed nor copied in the middle of a command sequence.
class FileHandler : public Facet<IFileHandler> {
public:
    using Facet::Facet;

    /// Also a document without a file: its save fails, which keeps it from being closed and lost.
    bool CanSave(const UIDRef& document) const override
    {
        return Database::Of(document, kDocumentBoss) != nullptr;
    }

    void Save(const UIDRef& document, int32_t) override { Write(document, FileOf(document)); }

    void SaveAs(const UIDRef& document, const IDFile* file, int32_t, int32_t, FileTypeID) override
    {
        // `Write` succeeds only with a file and an open document, so neither pointer is null here.
        // After a failure the document keeps its earlier file.
        if (Write(document, file))
            Database::Of(document, kDocumentBoss)->file = *file;
    }

    bool CanSaveCopy(const UIDRef& document) const override { return IsAtRest(document); }

    void SaveCopy(const UIDRef& document, const IDFile* file, int32_t, int32_t, FileTypeID) override
    {
        // The document's own file stays as it was, so a later `Save` does not go to the copy.
        Write(document, file);
    }

    bool CanClose(const UIDRef& document) const override { return IsAtRest(document); }

    void Close(const UIDRef& document, int32_t, int32_t, int32_t) override
    {
        // Asked again, since a caller can come here without `CanClose`.
        if (IsAtRest(document))
            OpenDocuments::Of(GetHost()).Close(*Database::Of(document, kDocumentBoss));
        else
            GetHost().commands.globalError = kBadInput;
    }

private:
    static const IDFile* FileOf(const UIDRef& document)
    {
        const Database* const database = Database::Of(document, kDocumentBoss);
        return database ? database->GetFile() : nullptr;
    }

    bool IsAtRest(const UIDRef& document) const
    {
        return Database::Of(document, kDocumentBoss) && !GetHost().commands.InSequence();
    }

    bool Write(const UIDRef& document, const IDFile* file) const
    {
        // What would not open again must not take the place of an earlier file.
        const std::optional<std::string> text = ToJson(ContentOf(document));
        // The text is parsed again last, and only if there are a file, an open document and text.
        // If one of these is missing, the result is `kBadInput` and no file is replaced.
        const bool isGood = file && Database::Of(document, kDocumentBoss) && text && FromJson(*text);
        const ResultCode result = isGood ? ReplaceFile(GetHost(), PathOf(*file), *text) : kBadInput;
        // Success leaves `globalError` alone, so an earlier error is not wiped out.
        if (result != kSuccess)
            GetHost().commands.globalError = result;
        return result == kSuccess;
    }
};

class DocumentFileUtility : public Facet<IDocumentFileUtility> {
public:
    using Facet::Facet;

    IFileHandler* QueryFileHandler(const UIDRef& document) const override
    {
        if (!Database::Of(document, kDocumentBoss))
            return nullptr;
        return HandOut<IFileHandler>(GetHost().objects.Create(kFileHandlerBoss));
    }
};

struct LayoutWindowData : Facet<ILayoutWindowData> {
    using Facet::Facet;

    // There is nothing to lend until the command has run, as only then is `window` set.
    IPMUnknown* GetOpened() const override { return Lend<ILayoutWindow>(window.get()); }

    BossPtr window;
};

/// There is no window system: all that shows of a window is that its document comes to the front.
ResultCode OpenLayoutWindow(Command& command)
{
    Database* const database = Database::Of(command.OnlyItem(), kDocumentBoss);
    if (!database)
        return kBadInput;
    OpenDocuments::Of(command.GetHost()).BringToFront(*database);
    command.Data<LayoutWindowData>().window = command.GetHost().objects.Create(kLayoutWindowBoss);
    return kSuccess;
}

}  // namespace

void InstallLifecycle(Host& host)
{
    Catalogue& catalogue = host.objects.catalogue;
    catalogue.Bind(kHostUtilitiesBoss, Facets<NewDocumentUtility, DocumentFileUtility>());
    // Bound to the session as well, so the utility can be reached from either boss.
    catalogue.Bind(kSessionBoss, Facets<DocumentFileUtility>());
    catalogue.Bind(kFileHandlerBoss, Facets<FileHandler>());
    catalogue.Bind(kLayoutWindowBoss, Facets<Facet<ILayoutWindow>>());
    host.commands.Define({
        {kNewDocumentCmdBoss, Facets<NewDocumentData>(), CreateDocument},
        {kOpenLayoutWindowCmdBoss, Facets<LayoutWindowData>(), OpenLayoutWindow},
    });
}

}  // namespace minihost
