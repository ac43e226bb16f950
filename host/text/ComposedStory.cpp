#include "host/text/ComposedStory.h"

#include "host/Host.h"
#include "host/document/Database.h"
#include "host/document/ItemTree.h"
#include "host/document/StoryEditing.h"

namespace minihost {
namespace {

constexpr PMReal kListIndentInEms = 2.5;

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

void AddListNumber(const Host& host, const Style& style, int32_t number, CompositionRequest& request)
{
    auto* const converter = FindService<INumberConverter>(host, kNumberingStyleService, style.numbering);
    if (!converter)
        return;
    PMString text;
    converter->ConvertNumber(number, &text);
    request.pieces.push_back({text.Utf8() + '\t', request.baseFont});
    request.hangingIndent = request.baseFont.size * kListIndentInEms;
}

void AddText(const Document& document, const Story& story, int32_t start, int32_t end,
             CompositionRequest& request)
{
    while (start < end) {
        const auto& [runEnd, format] = story.formats.RunAt(start);
        const int32_t length = std::min(runEnd, end) - start;
        const Font styled = Overlaid(request.baseFont, document.styles.at(format.style));
        request.pieces.push_back({WideString(std::u32string_view(story.text).substr(start, length)).Utf8(),
                                  Overlaid(styled, {.fontStyle = format.fontStyle})});
        start += length;
    }
}

bool RunComposer(const Host& host, const Style& style, CompositionRequest& request)
{
    auto* composer = FindService<IParagraphComposer>(host, kParagraphComposerService, style.composer);
    if (!composer)
        composer =
            FindService<IParagraphComposer>(host, kParagraphComposerService, kHostParagraphComposerBoss);
    return composer->ForwardFirstRequest(&request) && composer->ForwardSecondRequest(&request);
}

std::shared_ptr<const ComposedStory> ComposeAnew(const Host& host, const Document& document,
                                                 const Story& story)
{
    auto composed = std::make_shared<ComposedStory>();
    ColumnFlow flow(OutlinedBoundsOf(document, story.frame), ColumnsOf(document, story.frame));
    UID previousStyle;
    uint32_t number = 0;  // Unsigned, so that a list may run past the largest number.

    for (int32_t start = 0; start < story.Length();) {
        const int32_t end = ParagraphEnd(story, start);
        const UID styleUID = story.paragraphStyles.RunAt(start).value;
        const Style& style = document.styles.at(styleUID);
        number = std::exchange(previousStyle, styleUID) == styleUID ? number + 1 : style.firstNumber;

        CompositionRequest request{.baseFont = Overlaid({document.preferences.fontSize}, style),
                                   .width = flow.Width()};
        AddListNumber(host, style, static_cast<int32_t>(number), request);
        AddText(document, story, start, end, request);
        if (!RunComposer(host, style, request))
            return nullptr;

        for (ComposedLine& line : request.lines) {
            if (!flow.Place(line)) {
                // The final character alone is no text.
                composed->isOverset = start < story.Length() - 1;
                return composed;
            }
            composed->lines.push_back(std::move(line));
        }
        start = end + 1;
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
