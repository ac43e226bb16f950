#pragma once

#include "sdk/core/Geometry.h"
#include "sdk/core/IDFile.h"
#include "sdk/core/UIDRef.h"
#include "utilvane/UtilvaneIDs.h"

/// Creates, opens, saves, closes, inspects and changes documents. Utilvane.h has the rules that all
/// operations share.
class I_KYT_DocUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_DOCUTILS;

    /// Creates a document and, unless `noLayoutWindow`, tries to open a window on it. The pointers may be
    /// nil. A margin that is not given is a twentieth of the page. Columns are set only when a count or a
    /// gutter is given; the other is then 1 or 0.
    virtual UIDRef CreateNewDocument(int32_t uiFlags, const PMReal& width, const PMReal& height,
                                     int32_t pageCount, int32_t pagesPerSpread, const PMReal* leftRightMargin,
                                     const PMReal* topBottomMargin, const int32_t* columnCount,
                                     const PMReal* gutter, Bool16 columnFlag, const int32_t* extraValue,
                                     Bool16 noLayoutWindow) = 0;

    /// Opens a layout window. Every failure gives 1.
    virtual ResultCode OpenLayoutWindow(const UIDRef& document) = 0;

    /// Opens a document file, without a window and always with the UI flags 2: `uiFlags` is not used. A file
    /// that is missing or damaged gives `UIDRef::gNull`.
    virtual UIDRef OpenDocument(const IDFile& file, int32_t uiFlags) = 0;

    /// Saves a document as `file`, and gives the global error, also one that was pending before: the file may
    /// then have been written all the same. A nil file gives 1.
    virtual ResultCode SaveDocumentAs(const UIDRef& document, const IDFile* file, int32_t uiFlags) = 0;

    /// Saves a copy, and reports as `SaveDocumentAs` does. Gives 1 when the host allows no copy.
    virtual ResultCode SaveDocumentCopy(const UIDRef& document, const IDFile* file, int32_t uiFlags) = 0;

    /// Closes a document and gives the global error, also one that was pending before; 1 when it cannot be
    /// closed. With `saveFirst` it is saved unless the host finds nothing to save, and a global error after
    /// the save leaves it open. In the stand-in, the save fails for a document that has no file yet.
    virtual ResultCode CloseDocument(const UIDRef& document, const Bool16& saveFirst) = 0;

    /// Reads the page size of the document's preferences.
    virtual ResultCode GetPageSize(const UIDRef& document, PMReal& width, PMReal& height) = 0;

    /// Reads the value of the first page that `I_KYT_PageUtils::GetPageMetrics` gives as the gutter.
    virtual ResultCode GetFirstPageValue(const UIDRef& document, PMReal& value) = 0;

    /// Reads the name of the default style, and its UID.
    virtual ResultCode GetDefaultStyleName(const UIDRef& document, PMString& name, UID* style) = 0;

    /// Reads the real attribute of the default style, or else of the workspace. Failure leaves 0 in `value`.
    virtual ResultCode GetDefaultStyleRealAttribute(const UIDRef& document, PMReal& value) = 0;

    /// Reads the number of pages.
    virtual ResultCode GetPageCount(const UIDRef& document, int32_t& count) = 0;

    /// Renames a document. An empty name gives 1.
    virtual ResultCode SetDocumentName(const UIDRef& document, const PMString& name) = 0;

    /// Reads the name of the document's file, without its folder; false when it has no file.
    virtual Bool16 GetDocumentFileName(const UIDRef& document, PMString& name) = 0;

    /// Reads the document's file, as a path and as a file; false when it has none.
    virtual Bool16 GetDocumentFile(const UIDRef& document, PMString* path, IDFile* file) = 0;

    /// Whether `GetDocumentFile` would succeed.
    virtual Bool16 HasDocumentFile(const UIDRef& document) = 0;

    /// Copies items onto the first spread of `target`, on its layer at index 1. `copies` is cleared and then
    /// receives the copies. No items give 0, with `copies` untouched.
    virtual ResultCode CopyItemsToDocument(const UIDList& items, const UIDRef& target, UIDList* copies) = 0;

    /// Finds the open document at `index`; false when there is none.
    virtual Bool16 GetOpenDocument(int32_t index, UIDRef* document) = 0;

    /// Whether `document` is among the open documents.
    virtual Bool16 IsDocumentOpen(const UIDRef& document) = 0;

    /// Does nothing and gives 1.
    virtual ResultCode IterateDocumentEntries(const UIDRef& document) = 0;

    /// Copies every spread of `source` to `target`, then runs the host's spread-range command over all of the
    /// target's spreads. When that second step fails, the copies stay.
    virtual ResultCode AppendSpreadsFromDocument(const UIDRef& target, const UIDRef& source) = 0;

    /// Changes the page size. A dimension within 1e-8 of 0 stays as it is, and the sign is not tested. When
    /// nothing would change, gives 0 without a command.
    virtual ResultCode SetPageSize(const UIDRef& document, const PMReal& width, const PMReal& height) = 0;
};
