/*
 * Declares the document utility, which covers the life of a document from creation to closing,
 * queries about its pages, default style and file, and copying of items or spreads between
 * documents. The class declares no data members, so calls share no state here, and each one names
 * its document or file afresh. Failure shows as a ResultCode, as false or as UIDRef::gNull,
 * depending on the return type.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "utilvane/I_KYT_DocUtils.h"

namespace utilvane {

class KYT_DocUtils : public CPMUnknown<I_KYT_DocUtils> {
public:
    using CPMUnknown::CPMUnknown;

    // The pointer parameters may be null, in which case margins follow from the page size and the
    // column or extra settings are left out or defaulted.
    UIDRef CreateNewDocument(int32_t uiFlags, const PMReal& width, const PMReal& height, int32_t pageCount,
                             int32_t pagesPerSpread, const PMReal* leftRightMargin,
                             const PMReal* topBottomMargin, const int32_t* columnCount, const PMReal* gutter,
                             Bool16 columnFlag, const int32_t* extraValue, Bool16 noLayoutWindow) override;
    ResultCode OpenLayoutWindow(const UIDRef& document) override;
    UIDRef OpenDocument(const IDFile& file, int32_t uiFlags) override;
    ResultCode SaveDocumentAs(const UIDRef& document, const IDFile* file, int32_t uiFlags) override;
    ResultCode SaveDocumentCopy(const UIDRef& document, const IDFile* file, int32_t uiFlags) override;
    ResultCode CloseDocument(const UIDRef& document, const Bool16& saveFirst) override;
    ResultCode GetPageSize(const UIDRef& document, PMReal& width, PMReal& height) override;
    ResultCode GetFirstPageValue(const UIDRef& document, PMReal& value) override;
    ResultCode GetDefaultStyleName(const UIDRef& document, PMString& name, UID* style) override;
    // Sets value to 0 on failure, unlike GetPageSize and GetPageCount, which then leave their
    // outputs alone.
    ResultCode GetDefaultStyleRealAttribute(const UIDRef& document, PMReal& value) override;
    ResultCode GetPageCount(const UIDRef& document, int32_t& count) override;
    ResultCode SetDocumentName(const UIDRef& document, const PMString& name) override;
    Bool16 GetDocumentFileName(const UIDRef& document, PMString& name) override;
    Bool16 GetDocumentFile(const UIDRef& document, PMString* path, IDFile* file) override;
    Bool16 HasDocumentFile(const UIDRef& document) override;
    ResultCode CopyItemsToDocument(const UIDList& items, const UIDRef& target, UIDList* copies) override;
    Bool16 GetOpenDocument(int32_t index, UIDRef* document) override;
    Bool16 IsDocumentOpen(const UIDRef& document) override;
    ResultCode IterateDocumentEntries(const UIDRef& document) override;
    ResultCode AppendSpreadsFromDocument(const UIDRef& target, const UIDRef& source) override;
    // Passing about zero for one side changes only the other.
    ResultCode SetPageSize(const UIDRef& document, const PMReal& width, const PMReal& height) override;
};

}  // namespace utilvane
