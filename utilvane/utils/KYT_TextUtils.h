/*
 * Declares a text service that adds no fields, so nothing is remembered between calls. Some
 * methods take a frame and find its story themselves, while others take the story pointer
 * directly. Inserting text and applying a paragraph style return nothing, so a caller cannot learn
 * from them whether the text changed.
 */
#pragma once

#include "sdk/core/CPMUnknown.h"
#include "utilvane/I_KYT_TextUtils.h"

namespace utilvane {

class KYT_TextUtils : public CPMUnknown<I_KYT_TextUtils> {
public:
    using CPMUnknown::CPMUnknown;

    void InsertText(const UIDRef& frame, const PMString& text, const int32_t& index) override;
    void ApplyParagraphStyle(ITextModel* story, const int32_t& start, const int32_t& length,
                             UID style) override;
    void GetAverageLineMetrics(ITextModel* story, PMReal& lineAverage, PMReal& glyphAverage) override;
    ResultCode DeleteText(ITextModel* story, const int32_t& start, const int32_t& length) override;
    // True only if the text reached the frame; clearing alone gives false.
    Bool16 PlaceTextFileInFrame(const UIDRef& frame, const PMString& path, Bool16 importFlag,
                                Bool16 clear) override;
    ResultCode ClearFrameText(const UIDRef& frame) override;
    ITextModel* QueryTextModel(const UIDRef& frame) override;
    ResultCode SetFrameText(const UIDRef& frame, const PMString& text) override;
    // Appends to `text`, and returns -1 if there is no story.
    int32_t GetFrameText(const UIDRef& frame, WideString& text) override;
    ResultCode RecomposeStory(const UIDRef& object) override;
    ResultCode ApplyCharacterAttributeFlag(const UIDRef& frame, int32_t start, int32_t length) override;
    ResultCode ApplyFontStyle(const UIDRef& frame, const PMString& name, int32_t start,
                              int32_t length) override;

private:
    /// Nil unless the page-item utility takes `frame` for a text frame.
    InterfacePtr<ITextModel> QueryStoryOfTextFrame(const UIDRef& frame);
    // With `clear` set, the target is emptied only after the transfer command has been built.
    bool TransferText(const UIDRef& fromFrame, const UIDRef& toFrame, bool transferFlag, Bool16 clear);
    ResultCode ApplyCharacterAttribute(const UIDRef& frame, const IPMUnknown& attribute, int32_t start,
                                       int32_t length);
};

}  // namespace utilvane
