/*
 * Turns pages into a PDF file for two commands, one naming its pages and the other taking a whole
 * document. Both end in `WritePDF`, which gathers the PDF in memory and replaces the file only
 * once every page has been drawn and Cairo has finished without error. `InstallExport` ties the
 * commands to their handlers.
 */
#include "host/graphics/Export.h"

#include "host/Host.h"
#include "host/core/Files.h"
#include "host/document/Database.h"
#include "host/document/Pagination.h"
#include "host/graphics/Drawing.h"
#include "host/text/Shaping.h"

#include <cairo-pdf.h>

namespace minihost {
namespace {

cairo_status_t AppendBytes(void* buffer, const unsigned char* bytes, unsigned int count)
{
    static_cast<std::string*>(buffer)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

ResultCode WritePDF(const Host& host, const UIDList& pages, const std::string& title, const IDFile& file)
{
    if (!Database::OfItems(pages, &Item::Is<Page>))
        return kBadInput;

    // Declared before the surface, and so destroyed after it: on an early return the surface may
    // still write here as it closes.
    std::string pdf;
    const Surface surface(cairo_pdf_surface_create_for_stream(AppendBytes, &pdf, 1, 1));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, Presentable(title).c_str());
    PictureCache pictures;
    for (int32_t i = 0; i < pages.Length(); ++i) {
        const PMRect area = DrawnArea(pages.GetRef(i));
        // Replaces the 1 by 1 size from above, and must come before anything is drawn on the page.
        cairo_pdf_surface_set_size(surface.get(), area.Width(), area.Height());
        const Canvas canvas(cairo_create(surface.get()));
        if (const ResultCode result = Draw(canvas.get(), pages.GetRef(i), pictures); result != kSuccess)
            return result;
        cairo_show_page(canvas.get());
    }
    // Writes out the rest of the PDF, so `pdf` is complete only after this, and the status then
    // covers those last bytes too.
    cairo_surface_finish(surface.get());
    return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS ? ReplaceFile(host, PathOf(file), pdf)
                                                                       : kFailure;
}

ResultCode ExportPages(Command& command)
{
    return WritePDF(command.GetHost(), command.Items(), command.Data<ExportContentData>().name,
                    command.Data<ExportFileData>().file);
}

ResultCode OutputDocument(Command& command)
{
    const auto& data = command.Data<SecondOutputData>();
    const Document& document = ContentOf(data.object);
    return WritePDF(command.GetHost(), UIDList(data.object.GetDataBase(), AllPages(document)), document.name,
                    data.file);
}

}  // namespace

void InstallExport(Host& host)
{
    host.commands.Define({
        {kExportDocumentCmdBoss, Facets<ExportFileData, ExportContentData, ExportOptionsData>(), ExportPages},
        {kFirstOutputCmdBoss, Facets<FirstOutputData>(), KeepDataOnly},
        {kSecondOutputCmdBoss, Facets<SecondOutputData>(), OutputDocument},
    });
}

}  // namespace minihost
