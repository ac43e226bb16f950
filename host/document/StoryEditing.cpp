/*
 * Edits a story's text and its two strands together, so that the text, the formats and the
 * paragraph styles stay the same length.
 */
#include "host/document/StoryEditing.h"

namespace minihost {
namespace {

int32_t ParagraphStart(const Story& story, int32_t index)
{
    while (index > 0 && !IsParagraphEnd(story.text[index - 1]))
        --index;
    return index;
}

}  // namespace

int32_t ParagraphEnd(const Story& story, int32_t index)
{
    while (!IsParagraphEnd(story.text[index]))
        ++index;
    return index;
}

void ReplaceText(Story& story, int32_t start, int32_t end, std::u32string_view text)
{
    const auto length = static_cast<int32_t>(text.size());
    // An insertion within a paragraph copies the character before it; at a paragraph's start it
    // copies the one now there. With a paragraph from 3, inserting at 5 gives model 4, and at 3
    // gives 3.
    const int32_t model = start == end && ParagraphStart(story, start) < start ? start - 1 : start;
    story.text.replace(start, end - start, text);
    story.formats.Replace(start, end, length, story.formats.RunAt(model).value);
    story.paragraphStyles.Replace(start, end, length, story.paragraphStyles.RunAt(start).value);

    // Where the ends of two paragraphs have met, the first one's style holds.
    const int32_t joined = ParagraphStart(story, start + length);
    StyleParagraphs(story, joined, joined, story.paragraphStyles.RunAt(joined).value);
}

void StyleParagraphs(Story& story, int32_t start, int32_t end, UID style)
{
    // The `+ 1` takes in the paragraph's end character. With an empty range, `end - 1` would fall
    // before `start`.
    story.paragraphStyles.Update(ParagraphStart(story, start),
                                 ParagraphEnd(story, std::max(start, end - 1)) + 1,
                                 [style](UID& value) { value = style; });
}

}  // namespace minihost
