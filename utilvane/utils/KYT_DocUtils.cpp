/*
 * Creates, opens, saves, closes, measures and combines documents that callers name by UIDRef.
 * Changes to a document mostly go through host commands: a method makes the command, fills in its
 * data interface and runs it, and fails early when a piece is missing. Opening, closing and layout
 * windows are left to SDKLayoutHelper, and saving to a file handler whose outcome is read from the
 * global error code. Copying items first finds the receiving spread layer in the target and then
 * hands over to the copy utility.
 */
#include "utils/KYT_DocUtils.h"

#include "sdk/core/DataInterfaces.h"
#include "sdk/document/DocumentLifecycle.h"
#include "sdk/document/SDKLayoutHelper.h"
#include "sdk/layout/Spreads.h"
#include "utils/Conventions.h"
#include "utils/DefaultStyle.h"
#include "utils/HostQueries.h"
#include "utilvane/I_KYT_CopyUtils.h"

#include <cmath>

namespace utilvane {
namespace {

/// For the operations that take none from their caller.
constexpr int32_t kFixedUIFlags = 2;
constexpr PMReal kPageToMarginRatio = 20;
// Copies go to the layer at this index, with no fallback to another layer when the target lacks
// it.
constexpr int32_t kLayerOfCopies = 1;

// The height must exceed the width by more than the tolerance, so a square page is not tall.
bool IsTall(const PMRect& page)
{
    return page.Height() - kTolerance > page.Width();
}

/// Whether a caller's dimension stands for "as it is".
bool IsUnset(PMReal dimension)
{
    // Zero itself and small values on either side of it count as unset.
    return std::abs(dimension) < kTolerance;
}

InterfacePtr<IFileHandler> QueryFileHandler(const InterfacePtr<IDocumentFileUtility>& utility,
                                            const UIDRef& document)
{
    return InterfacePtr(utility ? utility->QueryFileHandler(document) : nullptr);
}

// Gives null for a reference without a database, which callers treat as a document without a file.
const IDFile* FileOf(const UIDRef& document)
{
    return document.GetDataBase() ? document.GetDataBase()->GetFile() : nullptr;
}

InterfacePtr<IOpenDocuments> QueryOpenDocuments()
{
    const ISession* const session = GetExecutionContextSession();
    const InterfacePtr application(session ? session->QueryApplication() : nullptr);
    return InterfacePtr(application ? application->QueryOpenDocuments() : nullptr);
}

/// The spread layer that receives copied items; `UIDRef::gNull` when there is none.
UIDRef FindParentOfCopies(const UIDRef& document)
{
    const auto spreads = Query<IDocumentSpreads>(document);
    if (!spreads)
        return UIDRef::gNull;
    // The spread at index 0 receives the copies, whichever spread the items came from.
    const auto spread = Query<ILayoutSpread>(document.WithUID(spreads->GetSpreadAt(0)));
    if (!spread)
        return UIDRef::gNull;
    const auto layers = Query<IDocumentLayers>(document);
    const InterfacePtr layer(layers ? layers->QueryLayerAt(kLayerOfCopies) : nullptr);
    if (!layer)
        return UIDRef::gNull;

    int32_t unused = 0;
    const InterfacePtr spreadLayer(spread->QuerySpreadLayer(layer.get(), &unused, /*option=*/0));
    return spreadLayer ? GetUIDRef(spreadLayer.get()) : UIDRef::gNull;
}

// Collects the source's spreads in their order and copies them in one command. A source without
// spreads is a failure, and no command is made for it.
ResultCode CopyAllSpreads(const UIDRef& target, const UIDRef& source)
{
    const auto spreads = Query<IDocumentSpreads>(source);
    if (!spreads)
        return kFailure;
    UIDList all(source.GetDataBase());
    for (int32_t i = 0; i < spreads->CountSpreads(); ++i)
        all.Append(spreads->GetSpreadAt(i));
    if (all.IsEmpty())
        return kFailure;

    // The items belong to the source while the destination data names the target; the two must not
    // be swapped.
    const auto command = NewCommand(kCopySpreadsCmdBoss, all);
    if (!SetData<IDestinationData>(command, target, /*option=*/0))
        return kFailure;
    return RunCommand(command);
}

// Runs the range command from the first spread to the last. In a document with three spreads the
// range goes from index 0 to index 2.
ResultCode RunOverAllSpreads(const UIDRef& document)
{
    const auto command = NewCommand(kSpreadRangeCmdBoss);
    const auto data = Query<ISpreadRangeData>(command);
    if (!data)
        return kFailure;
    const auto spreads = Query<IDocumentSpreads>(document);
    if (!spreads)
        return kFailure;
    data->Set(document.WithUID(spreads->GetSpreadAt(0)),
              document.WithUID(spreads->GetSpreadAt(spreads->CountSpreads() - 1)), /*option=*/-1);
    return RunCommand(command);
}

}  // namespace

// Fills in the host's new-document command, runs it and takes the document from the command's
// first item. The result is UIDRef::gNull when the command or its data is missing, or when the run
// fails.
UIDRef KYT_DocUtils::CreateNewDocument(int32_t uiFlags, const PMReal& width, const PMReal& height,
                                       int32_t pageCount, int32_t pagesPerSpread,
                                       const PMReal* leftRightMargin, const PMReal* topBottomMargin,
                                       const int32_t* columnCount, const PMReal* gutter, Bool16 columnFlag,
                                       const int32_t* extraValue, Bool16 noLayoutWindow)
{
    UIDRef document;
    {
        // The inner block ends the life of the command and its data before a layout window is
        // opened.
        const InterfacePtr command(AskUtility(&INewDocumentUtility::CreateNewDocumentCommand, uiFlags,
                                              /*option1=*/0, /*option2=*/0));
        const auto data = Query<INewDocumentData>(command);
        if (!data)
            return UIDRef::gNull;

        const PMRect page{0, 0, width, height};
        // A missing margin is a twentieth of the matching page side: a page of 600 by 800 gets 30
        // at the sides and 40 at the ends.
        const PMReal sides = leftRightMargin ? *leftRightMargin : width / kPageToMarginRatio;
        const PMReal ends = topBottomMargin ? *topBottomMargin : height / kPageToMarginRatio;
        data->SetOption(0);
        data->SetPageRect(page);
        // A wide or square page gets 1. SetPageSize also passes on the result of IsTall, but
        // through the host's key lookup.
        data->SetOrientation(IsTall(page) ? 0 : 1);
        data->SetMargins(sides, ends, sides, ends);
        data->SetPageCount(pageCount);
        data->SetPagesPerSpread(pagesPerSpread);
        // Either pointer is enough to set the columns, and the other then falls back to one column
        // or a gutter of zero. With both null, columnFlag has no effect.
        if (columnCount || gutter)
            data->SetColumns(columnCount ? *columnCount : 1, gutter ? *gutter : 0, columnFlag);
        if (extraValue)
            data->SetExtraValue(*extraValue);

        if (RunCommand(command) == kSuccess)
            document = FirstItem(*command);
    }
    // The result of opening the window is not looked at, so the new document is returned even if
    // it gets no window.
    if (document != UIDRef::gNull && !noLayoutWindow)
        OpenLayoutWindow(document);
    return document;
}

ResultCode KYT_DocUtils::OpenLayoutWindow(const UIDRef& document)
{
    return SDKLayoutHelper().OpenLayoutWindow(document);
}

// The caller's flags are ignored in favour of kFixedUIFlags.
UIDRef KYT_DocUtils::OpenDocument(const IDFile& file, int32_t /*uiFlags*/)
{
    return SDKLayoutHelper().OpenDocument(file, kFixedUIFlags);
}

// The file is checked for null before the handler is asked for. The result is the global error
// code after the save, since the handler call itself gives nothing that is used here.
ResultCode KYT_DocUtils::SaveDocumentAs(const UIDRef& document, const IDFile* file, int32_t uiFlags)
{
    if (!file || document == UIDRef::gNull)
        return kFailure;
    const auto handler =
        QueryFileHandler(Query<IDocumentFileUtility>(GetExecutionContextSession()), document);
    if (!handler)
        return kFailure;
    handler->SaveAs(document, file, uiFlags, /*option=*/0, kInvalidFileTypeInfoID);
    return ErrorUtils::PMGetGlobalErrorCode();
}

// Differs from SaveDocumentAs in asking the handler beforehand whether it can save a copy; a
// refusal is a plain failure, and nothing is written.
ResultCode KYT_DocUtils::SaveDocumentCopy(const UIDRef& document, const IDFile* file, int32_t uiFlags)
{
    if (document == UIDRef::gNull || !file)
        return kFailure;
    const auto handler = QueryFileHandler(QueryUtility<IDocumentFileUtility>(), document);
    if (!handler || !handler->CanSaveCopy(document))
        return kFailure;
    handler->SaveCopy(document, file, uiFlags, /*option=*/0, kInvalidFileTypeInfoID);
    return ErrorUtils::PMGetGlobalErrorCode();
}

ResultCode KYT_DocUtils::CloseDocument(const UIDRef& document, const Bool16& saveFirst)
{
    return SDKLayoutHelper().CloseDocument(document, saveFirst, kFixedUIFlags, /*option1=*/1, /*option2=*/1);
}

// Both dimensions come from the page rectangle in the page-setup preferences. They are written
// together at the end, so a failure leaves the caller's values alone.
ResultCode KYT_DocUtils::GetPageSize(const UIDRef& document, PMReal& width, PMReal& height)
{
    const auto root = Query<IDocumentRoot>(document);
    if (!root)
        return kFailure;
    const auto setup = QueryPreferences<IPageSetupPreferences>(root.get());
    if (!setup)
        return kFailure;
    const PMRect page = setup->GetPageRect();
    width = page.Width();
    height = page.Height();
    return kSuccess;
}

// Reads the column gutter of the page at index 0; later pages are not consulted.
ResultCode KYT_DocUtils::GetFirstPageValue(const UIDRef& document, PMReal& value)
{
    const auto pages = Query<IDocumentPages>(document);
    const UID first = pages ? pages->GetPageAt(0) : kInvalidUID;
    // Covers both a document without a page list and one whose list gives no valid first page, so
    // pages is not nil below.
    if (first == kInvalidUID)
        return kFailure;
    const InterfacePtr columns(pages->QueryColumns(first));
    if (!columns)
        return kFailure;
    value = columns->GetGutter(/*option=*/1);
    return kSuccess;
}

ResultCode KYT_DocUtils::GetDefaultStyleName(const UIDRef& document, PMString& name, UID* style)
{
    return ReadDefaultStyleName(document, name, style);
}

ResultCode KYT_DocUtils::GetDefaultStyleRealAttribute(const UIDRef& document, PMReal& value)
{
    return ReadDefaultStyleRealAttribute(document, value);
}

ResultCode KYT_DocUtils::GetPageCount(const UIDRef& document, int32_t& count)
{
    const auto pages = Query<IDocumentPages>(document);
    if (!pages)
        return kFailure;
    count = pages->CountPages();
    return kSuccess;
}

// An empty name is refused before a command is made. The new name travels in the command's string
// data, and the document is its only item.
ResultCode KYT_DocUtils::SetDocumentName(const UIDRef& document, const PMString& name)
{
    if (document == UIDRef::gNull || name.IsEmpty())
        return kFailure;
    const auto command = NewCommand(kRenameDocumentCmdBoss, UIDList(document));
    if (!SetData<IStringData>(command, name))
        return kFailure;
    return RunCommand(command);
}

Bool16 KYT_DocUtils::GetDocumentFileName(const UIDRef& document, PMString& name)
{
    const IDFile* const file = FileOf(document);
    if (!file)
        return false;
    name = file->GetFileName();
    return true;
}

// Both outputs are optional. With both null the call merely tells whether there is a file, which
// is how HasDocumentFile uses it.
Bool16 KYT_DocUtils::GetDocumentFile(const UIDRef& document, PMString* path, IDFile* file)
{
    const IDFile* const own = FileOf(document);
    if (!own)
        return false;
    if (file)
        *file = *own;
    if (path)
        *path = FileUtils::IDFileToPMString(*own);
    return true;
}

Bool16 KYT_DocUtils::HasDocumentFile(const UIDRef& document)
{
    return GetDocumentFile(document, /*path=*/nullptr, /*file=*/nullptr);
}

// Finds a spread layer in the target, makes default copy options and lets CopyPageItems do the
// work. The target is checked first, so a null target fails even when there is nothing to copy.
ResultCode KYT_DocUtils::CopyItemsToDocument(const UIDList& items, const UIDRef& target, UIDList* copies)
{
    if (target == UIDRef::gNull)
        return kFailure;
    if (items.IsEmpty())
        return kSuccess;
    // CopyPageItems appends, so without this the new copies would be mixed with entries from an
    // earlier call.
    if (copies)
        copies->Clear();

    const UIDRef parent = FindParentOfCopies(target);
    if (parent == UIDRef::gNull)
        return kFailure;
    const auto options = CreateObject<ICopyOptions>(kCopyOptionsBoss);
    if (!options)
        return kFailure;
    // The copy utility is queried from this object itself, so both interfaces have to be available
    // on it.
    const auto copyUtils = Query<I_KYT_CopyUtils>(this);
    if (!copyUtils)
        return kFailure;
    return copyUtils->CopyPageItems(items, parent, options.get(), PMPoint(), copies);
}

// The index goes straight to the host's list. An entry that yields no document root gives false,
// and document may be null when only the answer matters.
Bool16 KYT_DocUtils::GetOpenDocument(int32_t index, UIDRef* document)
{
    const auto open = QueryOpenDocuments();
    if (!open)
        return false;
    const auto root = Query<IDocumentRoot>(open->GetEntry(index));
    if (!root)
        return false;
    if (document)
        *document = GetUIDRef(root.get());
    return true;
}

// Compares references one by one. Entries without a document root are skipped and do not end the
// search.
Bool16 KYT_DocUtils::IsDocumentOpen(const UIDRef& document)
{
    const auto open = QueryOpenDocuments();
    if (!open)
        return false;
    // This count goes with GetCountedEntry in the loop, not with the GetEntry that GetOpenDocument
    // uses.
    const int32_t count = open->CountEntries(/*option=*/0);
    for (int32_t i = 0; i < count; ++i) {
        const auto root = Query<IDocumentRoot>(open->GetCountedEntry(i));
        if (root && GetUIDRef(root.get()) == document)
            return true;
    }
    return false;
}

ResultCode KYT_DocUtils::IterateDocumentEntries(const UIDRef& /*document*/)
{
    return kFailure;
}

// Works in two steps, and the order matters: the range command covers the target's spreads after
// the copies have been added. It is not run when copying fails, and the copy's own error code is
// returned.
ResultCode KYT_DocUtils::AppendSpreadsFromDocument(const UIDRef& target, const UIDRef& source)
{
    if (target == UIDRef::gNull || source == UIDRef::gNull)
        return kFailure;
    const ResultCode copied = CopyAllSpreads(target, source);
    return copied == kSuccess ? RunOverAllSpreads(target) : copied;
}

// A dimension close to zero keeps its present value: on a page of 600 by 800, a width of 0 and a
// height of 900 give 600 by 900.
ResultCode KYT_DocUtils::SetPageSize(const UIDRef& document, const PMReal& width, const PMReal& height)
{
    const auto setup = QueryPageSetup(document);
    if (!setup)
        return kFailure;

    const PMRect current = setup->GetPageRect();
    PMRect page = current;
    if (!IsUnset(height))
        page.SetHeight(height);
    if (!IsUnset(width))
        page.SetWidth(width);
    // An unchanged page counts as success without running a command.
    if (page == current)
        return kSuccess;

    const auto command = NewCommand(kPageSizeCmdBoss);
    const auto data = Query<IPageSetupData>(command);
    if (!data)
        return kFailure;
    // This flag runs the opposite way to the orientation of a new document.
    data->Set(document, page, PageSetupNumber(*setup, IsTall(page)));
    return RunCommand(command);
}

}  // namespace utilvane
