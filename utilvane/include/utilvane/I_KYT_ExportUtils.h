#pragma once

#include "sdk/document/Documents.h"
#include "sdk/graphics/SnapshotUtils.h"
#include "utilvane/UtilvaneIDs.h"

/// Exports documents, and writes JPEG pictures of pages and items. A nil document, object, file or stream
/// gives 1. Utilvane.h has the rules that all operations share.
class I_KYT_ExportUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_EXPORTUTILS;

    /// `ExportDocument` for a document given by reference.
    virtual ResultCode ExportDocumentRef(const UIDRef& document, const IDFile* file, int32_t option,
                                         UIDList* list, int32_t value) = 0;

    /// Exports the first page, and no other, with the host's export command. An `option` other than 0 goes to
    /// the host; `list` and `value` are not used. Folds in the global error.
    virtual ResultCode ExportDocument(IDocumentRoot* document, const IDFile* file, int32_t option,
                                      UIDList* list, int32_t value) = 0;

    /// Writes what `ExportItemAsJPEGStream` makes to a file, which it opens only once the JPEG is complete.
    /// Gives 1 when the file cannot be opened, or written whole.
    virtual ResultCode ExportItemAsJPEGFile(const UIDRef& item, const IDFile& file, const PMReal& scale,
                                            const PMReal& resolution, int32_t flags, uint8_t byteFlag,
                                            const PMReal& furtherReal,
                                            SnapshotUtils::SSJPEGQuality quality) = 0;

    /// Writes a JPEG of a page or item, and gives the result of the snapshot or of its encoding, also for a
    /// null item. `resolution` is in pixels to the inch: each side has its length × `scale` × `resolution` /
    /// 72 pixels. The stream stays open, and the caller's.
    virtual ResultCode ExportItemAsJPEGStream(const UIDRef& item, IPMStream* stream, const PMReal& scale,
                                              const PMReal& resolution, int32_t flags, uint8_t byteFlag,
                                              const PMReal& furtherReal,
                                              SnapshotUtils::SSJPEGQuality quality) = 0;

    /// `ExportPageAsJPEG` for a document given by its interface.
    virtual ResultCode ExportDocPageAsJPEG(IDocumentRoot* document, const IDFile& file, int32_t pageIndex,
                                           int32_t flags, int32_t quality) = 0;

    /// Writes a JPEG of the page at `pageIndex`, from 0, with a pixel for each page unit. An index that names
    /// no page gives 1; otherwise it reports as `ExportItemAsJPEGFile` does.
    virtual ResultCode ExportPageAsJPEG(const UIDRef& document, const IDFile& file, int32_t pageIndex,
                                        int32_t flags, int32_t quality) = 0;

    /// Runs the host's two output commands: the second, with `object` and `file`, only if the first
    /// succeeded.
    virtual ResultCode RunOutputCommands(IPMUnknown* object, const IDFile* file) = 0;
};
