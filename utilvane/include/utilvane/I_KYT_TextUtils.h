#pragma once

#include "sdk/core/PMString.h"
#include "sdk/core/UIDRef.h"
#include "sdk/text/TextModel.h"
#include "utilvane/UtilvaneIDs.h"

/// Reads and changes the stories of text frames. Indexes and lengths count whole characters, not UTF-16
/// units, and ranges go to the host untested. Utilvane.h has the rules that all operations share.
class I_KYT_TextUtils : public IPMUnknown {
public:
    static constexpr PMIID kIID = IID_I_KYT_TEXTUTILS;

    /// Inserts text before a text index. Does not tell whether it did.
    virtual void InsertText(const UIDRef& frame, const PMString& text, const int32_t& index) = 0;

    /// Applies a paragraph style to the range of `length` − 1 characters. Does not tell whether it did.
    virtual void ApplyParagraphStyle(ITextModel* story, const int32_t& start, const int32_t& length,
                                     UID style) = 0;

    /// Averages the host's value of the composed lines, and of the glyphs in each line's first run. An
    /// average of nothing is 0. When the lines cannot be reached, the outputs are untouched.
    virtual void GetAverageLineMetrics(ITextModel* story, PMReal& lineAverage, PMReal& glyphAverage) = 0;

    /// Deletes a range. A length of 0 or less gives 1.
    virtual ResultCode DeleteText(ITextModel* story, const int32_t& start, const int32_t& length) = 0;

    /// Brings a text file into a text frame by way of a temporary frame, in one command sequence; true when
    /// the text has arrived. With `clear` the old text is deleted, but only once the new is ready; if the
    /// transfer itself then fails, undoing is left to the host. An empty path only clears, and gives false.
    /// `importFlag` goes to the host's import, and its opposite to the transfer. The stand-in reads UTF-8,
    /// and without `clear` appends.
    ///
    /// While a global error is pending, nothing can be deleted. If there is text to clear, the result is then
    /// false and nothing changes. Otherwise the text arrives, and the temporary frame stays in the document.
    virtual Bool16 PlaceTextFileInFrame(const UIDRef& frame, const PMString& path, Bool16 importFlag,
                                        Bool16 clear) = 0;

    /// Deletes a text frame's text. Gives 1 when it has none or a global error is pending, and folds in the
    /// global error.
    virtual ResultCode ClearFrameText(const UIDRef& frame) = 0;

    /// A frame's story, or nil. The caller releases it.
    virtual ITextModel* QueryTextModel(const UIDRef& frame) = 0;

    /// Replaces a text frame's text with two commands, and runs neither unless both can be built. If the
    /// insertion itself fails, undoing the deletion is left to the host. Gives 1 while a global error is
    /// pending, and folds in the global error.
    virtual ResultCode SetFrameText(const UIDRef& frame, const PMString& text) = 0;

    /// Appends a frame's text to `text`, and gives its story's length without the final character; -1 on
    /// failure.
    virtual int32_t GetFrameText(const UIDRef& frame, WideString& text) = 0;

    /// Has the host recompose what is pending for an object with an `IRecomposeSource`. Gives 0 whatever
    /// comes of that.
    virtual ResultCode RecomposeStory(const UIDRef& object) = 0;

    /// Sets the host's flag attribute on a range. Gives 1 while a global error is pending, and folds in the
    /// global error.
    virtual ResultCode ApplyCharacterAttributeFlag(const UIDRef& frame, int32_t start, int32_t length) = 0;

    /// Sets the font style, such as "Bold", on a range. An empty name gives 1; otherwise it reports as
    /// `ApplyCharacterAttributeFlag` does.
    virtual ResultCode ApplyFontStyle(const UIDRef& frame, const PMString& name, int32_t start,
                                      int32_t length) = 0;
};
