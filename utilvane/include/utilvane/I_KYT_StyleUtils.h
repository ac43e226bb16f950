#pragma once

#include "sdk/document/Documents.h"
#include "sdk/text/Strands.h"
#include "utilvane/UtilvaneIDs.h"

/// Reads, applies and loads styles. Utilvane.h has the rules that all operations share.
class I_KYT_StyleUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_STYLEUTILS;

    /// Reads the name of a document's default style.
    virtual ResultCode GetDefaultStyleName(const UIDRef& document, PMString& name) = 0;

    /// Reads the real attribute of the default style, or else of the workspace. Failure leaves 0 in `value`.
    virtual ResultCode GetDefaultStyleRealAttribute(const UIDRef& document, PMReal& value) = 0;

    /// Reads the name of the paragraph style at a text index of a frame's story.
    virtual ResultCode GetParagraphStyleNameAt(const UIDRef& frame, int32_t index, PMString& name) = 0;

    /// Reads the name of the character style at a text index of a frame's story.
    virtual ResultCode GetCharacterStyleNameAt(const UIDRef& frame, int32_t index, PMString& name) = 0;

    /// Reads the name of a page item's object style.
    virtual ResultCode GetObjectStyleName(const UIDRef& item, PMString& name) = 0;

    /// Applies a style on `kParagraphStrandBoss` or `kCharacterStrandBoss`. The range and the flags go to the
    /// host unchanged.
    virtual ResultCode ApplyStyleToRange(const UIDRef& frame, int32_t start, int32_t length, const UID& style,
                                         ClassID strand, Bool16 flag1, Bool16 flag2, Bool16 flag3) = 0;

    /// Walks a frame's story. Appends to `names` the style's name for every paragraph of two or more
    /// characters, and to `styles` the style of every run, so the two do not run in parallel. Gives 0 also
    /// when the walk stops early, at a style that is missing or at lengths that would not advance it.
    virtual ResultCode CollectParagraphStyles(const UIDRef& frame, K2Vector<PMString>* names,
                                              UIDList* styles) = 0;

    /// Loads the styles of `source` into `destination`. A nil document gives 1.
    virtual ResultCode LoadStylesFromDocument(IDocumentRoot* destination, IDocumentRoot* source) = 0;

    /// `LoadStylesFromDocument` for documents given by reference.
    virtual ResultCode LoadStylesFromDocumentRef(const UIDRef& destination, const UIDRef& source) = 0;
};
