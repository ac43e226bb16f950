/*
 * Turns three script methods into exports of the front document. `HandleMethod` picks the handler
 * by method ID, and the handler reads its parameters before `WithFrontDocument` looks for a
 * document and the export utility. A bad parameter is therefore reported even when no document is
 * open. Nothing is kept from one call to the next.
 */
#include "scripting/Providers.h"
#include "sdk/core/Session.h"
#include "utils/HostQueries.h"
#include "utilvane/I_KYT_ExportUtils.h"

namespace utilvane {
namespace {

// Scripts cannot choose this value; it goes with each page export.
constexpr int32_t kJPEGQuality = 2;

/// The items of the JPEG method's list. The last must be there, and is not used.
enum PageArgument { kPath, kPageIndex, kFlags, kUnused, kPageArgumentCount };

// The list's items after conversion. The defaults matter only until `ReadPageExport` has
// succeeded, since its caller drops the struct on failure.
struct PageExport {
    PMString path;
    // Counts from 0 and is not checked against the document's pages here.
    int32_t pageIndex = 0;
    int32_t flags = 0;
};

// Can fail in two ways, each with the host's own code: the parameter is not there, or its value is
// not to be had as a string.
ResultCode ReadPath(const IScriptRequestData& request, ScriptID parameter, PMString& path)
{
    ScriptData value;
    const ResultCode extracted = request.ExtractParameter(parameter, value);
    return extracted == kSuccess ? value.GetPMString(path) : extracted;
}

// Takes each item as a string and parses the numbers from the text, so a page index arrives as,
// say, "3". On failure `out` may be partly filled, for instance with the path when the index is
// bad.
ResultCode ReadPageExport(const IScriptRequestData& request, PageExport& out)
{
    ScriptData value;
    K2Vector<ScriptData> items;
    if (const ResultCode result = request.ExtractParameter(ExportPageArgsParam, value); result != kSuccess)
        return result;
    if (const ResultCode result = value.GetList(items); result != kSuccess)
        return result;
    // `kPageArgumentCount` is 4, as it follows four enumerators that start at 0. A list of three
    // items gives 1; one of five passes, and its fifth item is ignored. The check must come before
    // the indexing below.
    if (items.size() < kPageArgumentCount)
        return kFailure;

    PMString index;
    if (const ResultCode result = items[kPath].GetPMString(out.path); result != kSuccess)
        return result;
    if (const ResultCode result = items[kPageIndex].GetPMString(index); result != kSuccess)
        return result;
    bool isNumber = false;
    out.pageIndex = index.GetAsNumber(&isNumber);

    // Flags that cannot be read count as 0.
    PMString flags;
    items[kFlags].GetPMString(flags);
    out.flags = flags.GetAsNumber();
    // Only the index decides here: text that is no number gives 1, whatever the flags were.
    return isNumber ? kSuccess : kFailure;
}

/// The result of `run(utility, document)`; 1 when there is no front document or no export utility.
template <class Run>
ResultCode WithFrontDocument(Run run)
{
    IDocumentRoot* const document = FrontDocument();
    if (!document)
        return kFailure;
    // Held in a local so that the utility stays referenced until `run` has returned.
    const auto utility = QueryUtility<I_KYT_ExportUtils>();
    return utility ? run(*utility, document) : kFailure;
}

}  // namespace

ResultCode KTWExportUtilsScriptProvider::HandleMethod(ScriptID method, IScriptRequestData* request,
                                                      IScript* target)
{
    if (method == ExportDocumentMethod)
        return ExportFrontDocument(method, request, target);
    if (method == ExportPageJPEGMethod)
        return ExportFrontPageAsJPEG(method, request, target);
    if (method == OutputCommandsMethod)
        return RunFrontDocumentOutputCommands(method, request, target);
    return ProviderFor::HandleMethod(method, request, target);
}

ResultCode KTWExportUtilsScriptProvider::ExportFrontDocument(ScriptID /*method*/, IScriptRequestData* request,
                                                             IScript* /*target*/)
{
    PMString path;
    if (const ResultCode result = ReadPath(*request, ExportDocumentPathParam, path); result != kSuccess)
        return result;
    // The lambda owns the file, because the utility gets its address. The pointer is good only
    // during the call.
    return WithFrontDocument([file = IDFile(path)](I_KYT_ExportUtils& utility, IDocumentRoot* document) {
        // Empty, but a list still has to be tied to a database, here the document's.
        UIDList none(GetDataBase(document));
        return utility.ExportDocument(document, &file, /*option=*/0, &none, /*value=*/2);
    });
}

ResultCode KTWExportUtilsScriptProvider::ExportFrontPageAsJPEG(ScriptID /*method*/,
                                                               IScriptRequestData* request,
                                                               IScript* /*target*/)
{
    PageExport page;
    if (const ResultCode result = ReadPageExport(*request, page); result != kSuccess)
        return result;
    // Capturing by reference works because `run` is called before `WithFrontDocument` returns,
    // while `page` still exists.
    return WithFrontDocument([&page](I_KYT_ExportUtils& utility, IDocumentRoot* document) {
        return utility.ExportDocPageAsJPEG(document, IDFile(page.path), page.pageIndex, page.flags,
                                           kJPEGQuality);
    });
}

ResultCode KTWExportUtilsScriptProvider::RunFrontDocumentOutputCommands(ScriptID /*method*/,
                                                                        IScriptRequestData* request,
                                                                        IScript* /*target*/)
{
    PMString path;
    if (const ResultCode result = ReadPath(*request, OutputCommandsPathParam, path); result != kSuccess)
        return result;
    return WithFrontDocument([file = IDFile(path)](I_KYT_ExportUtils& utility, IDocumentRoot* document) {
        return utility.RunOutputCommands(document, &file);
    });
}

}  // namespace utilvane
