#include "host/text/ComposedStory.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "host/document/StoryEditing.h"

namespace minihost {
namespace {

constexpr PMReal kListIndentInEms = 2.5;

/// A paragraph is composed in passages, so that the cost follows what finds room and not what the story
/// holds. The font sizes of a passage's characters add up to this many column widths, which is some 16 lines.
constexpr PMReal kPassageInWidths = 32;

/// A later passage opens with a line that is dropped again: a direction mark and a line separator. Its own
/// lines thus have the paragraph's direction, and are not indented as a first line is.
constexpr const char* kGoingOnRightwards = "\u200e\u2028";
constexpr const char* kGoingOnLeftwards = "\u200f\u2028";

/// Fills a frame's columns with lines, from left to right.
class ColumnFlow {
public:
    ColumnFlow(const PMRect& frame, const Columns& columns)
        : frame_(frame), columns_(columns), top_(frame.top)
    {
    }

    PMReal Width() const { return columns_.WidthIn(frame_.Width()); }

    /// Moves `line` to its place; false when there is no room for it.
    bool Place(ComposedLine& line)
    {
        if (top_ + line.height > frame_.bottom) {
            ++column_;
            top_ = frame_.top;
        }
        if (column_ >= columns_.count || line.height > frame_.Height() || Width() <= 0)
            return false;
        line.origin.x += frame_.left + column_ * (Width() + columns_.gutter);
        line.origin.y += top_;
        top_ += line.height;
        return true;
    }

private:
    PMRect frame_;
    Columns columns_;
    int32_t column_ = 0;
    PMReal top_;
};

Font Overlaid(const Font& font, const Style& style)
{
    return {style.fontSize.value_or(font.size), style.fontStyle.empty() ? font.style : style.fontStyle};
}

template <class Interface>
Interface* FindService(const Host& host, ServiceID service, ClassID provider)
{
    return FindOn<Interface>(host.Services().FindProvider(service, provider));
}

/// With the tab that follows it; empty when the style has no numbering.
std::string ListNumber(const Host& host, const Style& style, int32_t number)
{
    auto* const converter = FindService<INumberConverter>(host, kNumberingStyleService, style.numbering);
    if (!converter)
        return "";
    PMString text;
    converter->ConvertNumber(number, &text);
    return text.Utf8() + '\t';
}

/// Adds a passage of the text from `start`, at most to the end of its paragraph. Gives the index after it.
int32_t AddPassage(const Document& document, const Story& story, int32_t start, CompositionRequest& request)
{
    const auto sizeOf = [](const Font& font) { return std::clamp(font.size, PMReal{1}, kLargestFontSize); };
    PMReal room =
        std::min(kPassageInWidths * std::max(request.width, sizeOf(request.baseFont)), kLongestPassage);
    while (room > 0 && !IsParagraphEnd(story.text[start])) {
        const auto& [runEnd, format] = story.formats.RunAt(start);
        const Font styled = Overlaid(request.baseFont, document.styles.at(format.style));
        int32_t end = start;
        for (; room > 0 && end < runEnd && !IsParagraphEnd(story.text[end]); ++end)
            room -= sizeOf(styled);
        request.pieces.push_back(
            {WideString(std::u32string_view(story.text).substr(start, end - start)).Utf8(),
             Overlaid(styled, {.fontStyle = format.fontStyle})});
        start = end;
    }
    return start;
}

bool RunComposer(const Host& host, const Style& style, CompositionRequest& request)
{
    auto* composer = FindService<IParagraphComposer>(host, kParagraphComposerService, style.composer);
    if (!composer)
        composer =
            FindService<IParagraphComposer>(host, kParagraphComposerService, kHostParagraphComposerBoss);
    return composer->ForwardFirstRequest(&request) && composer->ForwardSecondRequest(&request);
}

/// Keeps the lines of a composed passage that will not change, and gives the index at which to go on, which
/// may be in the next paragraph. The passage is the story's text from `start` to `end`, after `leadLength`
/// other characters.
int32_t SettleLines(const Story& story, int32_t start, int32_t end, int32_t leadLength,
                    std::vector<ComposedLine>& lines)
{
    if (IsParagraphEnd(story.text[end]))
        return end + 1;
    // The last line may go on beyond the passage, and is left to the next unless it holds all of this one.
    const int32_t settled = lines.back().start - leadLength;
    if (settled <= 0)
        return end;
    lines.pop_back();
    return start + settled;
}

std::shared_ptr<const ComposedStory> ComposeAnew(const Host& host, const Document& document,
                                                 const Story& story)
{
    auto composed = std::make_shared<ComposedStory>();
    ColumnFlow flow(OutlinedBoundsOf(document, story.frame), ColumnsOf(document, story.frame));
    UID previousStyle;
    uint32_t number = 0;  // Unsigned, so that a list may run past the largest number.

    for (int32_t start = 0; start < story.Length();) {
        const UID styleUID = story.paragraphStyles.RunAt(start).value;
        const Style& style = document.styles.at(styleUID);
        number = std::exchange(previousStyle, styleUID) == styleUID ? number + 1 : style.firstNumber;

        const Font font = Overlaid({document.preferences.fontSize}, style);
        std::string lead = ListNumber(host, style, static_cast<int32_t>(number));
        const PMReal indent = lead.empty() ? 0 : font.size * kListIndentInEms;

        for (bool isFirst = true; isFirst || !IsParagraphEnd(story.text[start - 1]); isFirst = false) {
            CompositionRequest request{
                .pieces = {{lead, font}}, .baseFont = font, .width = flow.Width(), .hangingIndent = indent};
            const int32_t end = AddPassage(document, story, start, request);
            if (!RunComposer(host, style, request))
                return nullptr;

            const auto leadLength = static_cast<int32_t>(WideString(lead).Utf32().size());
            const int32_t next = SettleLines(story, start, end, leadLength, request.lines);
            for (ComposedLine& line : request.lines) {
                if (!isFirst && line.start < leadLength)
                    continue;
                if (!flow.Place(line)) {
                    // The final character alone is no text.
                    composed->isOverset = start < story.Length() - 1;
                    return composed;
                }
                composed->lines.push_back(std::move(line));
            }
            start = next;
            lead = request.isRightToLeft ? kGoingOnLeftwards : kGoingOnRightwards;
        }
    }
    return composed;
}

}  // namespace

std::shared_ptr<const ComposedStory> Compose(const UIDRef& story)
{
    Database* const database = Database::Of(story, kStoryBoss);
    if (!database)
        return nullptr;
    auto& composed = database->composed[story.GetUID()];
    if (!composed) {
        const Document& document = database->Content();
        composed = ComposeAnew(database->GetHost(), document, document.stories.at(story.GetUID()));
    }
    return composed;
}

}  // namespace minihost
