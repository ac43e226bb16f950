#pragma once

// Changes to a story that keep its strands in step. They trust their input: commands check it.

#include "host/document/Document.h"

namespace minihost {

inline bool IsParagraphEnd(char32_t character)
{
    return character == U'\n' || character == U'\r';
}

/// The index of the line feed or carriage return that ends the paragraph at `index`.
int32_t ParagraphEnd(const Story& story, int32_t index);

/// Puts `text` in the place of the characters from `start` to `end`, which leave out the final one. It is
/// formatted like the first character that it replaces, or else like the one before it in its paragraph.
void ReplaceText(Story& story, int32_t start, int32_t end, std::u32string_view text);

/// Styles the paragraph at `start`, and every other that has a character before `end`.
void StyleParagraphs(Story& story, int32_t start, int32_t end, UID style);

}  // namespace minihost
