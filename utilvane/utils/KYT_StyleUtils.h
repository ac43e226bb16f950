/*
 * Declares a style service that adds no fields, so each call works from the references it is
 * given. The paragraph and character name lookups share one private helper and differ only in the
 * strand class they pass to it. Names and values come back through reference parameters, and the
 * ResultCode tells whether they were found.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "sdk/text/TextModel.h"
#include "utilvane/I_KYT_StyleUtils.h"

namespace utilvane {

class KYT_StyleUtils : public CPMUnknown<I_KYT_StyleUtils> {
public:
    using CPMUnknown::CPMUnknown;

    ResultCode GetDefaultStyleName(const UIDRef& document, PMString& name) override;
    ResultCode GetDefaultStyleRealAttribute(const UIDRef& document, PMReal& value) override;
    ResultCode GetParagraphStyleNameAt(const UIDRef& frame, int32_t index, PMString& name) override;
    ResultCode GetCharacterStyleNameAt(const UIDRef& frame, int32_t index, PMString& name) override;
    ResultCode GetObjectStyleName(const UIDRef& item, PMString& name) override;
    ResultCode ApplyStyleToRange(const UIDRef& frame, int32_t start, int32_t length, const UID& style,
                                 ClassID strand, Bool16 flag1, Bool16 flag2, Bool16 flag3) override;
    // Either list may be null if the caller does not need it; results are appended to existing
    // contents.
    ResultCode CollectParagraphStyles(const UIDRef& frame, K2Vector<PMString>* names,
                                      UIDList* styles) override;
    ResultCode LoadStylesFromDocument(IDocumentRoot* destination, IDocumentRoot* source) override;
    ResultCode LoadStylesFromDocumentRef(const UIDRef& destination, const UIDRef& source) override;

private:
    /// A frame's story, by way of the text utility; or nil.
    InterfacePtr<ITextModel> QueryStory(const UIDRef& frame) const;
    // Leaves `name` unchanged on failure.
    ResultCode ReadStyleNameAt(const UIDRef& frame, ClassID strandClass, int32_t index, PMString& name) const;
};

}  // namespace utilvane
