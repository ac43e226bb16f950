/*
 * Declares the export utility, which writes a document through a host command or an item or page
 * as a JPEG. The overloads by reference, by root and by page index lead into a shared export
 * method, so a change there reaches the others. The class adds no data members.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "utilvane/I_KYT_ExportUtils.h"

namespace utilvane {

class KYT_ExportUtils : public CPMUnknown<I_KYT_ExportUtils> {
public:
    using CPMUnknown::CPMUnknown;

    ResultCode ExportDocumentRef(const UIDRef& document, const IDFile* file, int32_t option, UIDList* list,
                                 int32_t value) override;
    ResultCode ExportDocument(IDocumentRoot* document, const IDFile* file, int32_t option, UIDList* list,
                              int32_t value) override;
    ResultCode ExportItemAsJPEGFile(const UIDRef& item, const IDFile& file, const PMReal& scale,
                                    const PMReal& resolution, int32_t flags, uint8_t byteFlag,
                                    const PMReal& furtherReal, SnapshotUtils::SSJPEGQuality quality) override;
    // Does not close the stream itself; ExportItemAsJPEGFile closes its memory stream after this
    // returns.
    ResultCode ExportItemAsJPEGStream(const UIDRef& item, IPMStream* stream, const PMReal& scale,
                                      const PMReal& resolution, int32_t flags, uint8_t byteFlag,
                                      const PMReal& furtherReal,
                                      SnapshotUtils::SSJPEGQuality quality) override;
    // Needs a document root, and otherwise behaves as ExportPageAsJPEG does.
    ResultCode ExportDocPageAsJPEG(IDocumentRoot* document, const IDFile& file, int32_t pageIndex,
                                   int32_t flags, int32_t quality) override;
    ResultCode ExportPageAsJPEG(const UIDRef& document, const IDFile& file, int32_t pageIndex, int32_t flags,
                                int32_t quality) override;
    ResultCode RunOutputCommands(IPMUnknown* object, const IDFile* file) override;
};

}  // namespace utilvane
