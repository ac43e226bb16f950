#pragma once

#include "host/core/Owned.h"
#include "host/text/Composers.h"

#include <pango/pangocairo.h>

namespace minihost {

struct ShapedParagraph {
    Owned<PangoLayout, g_object_unref> layout;
};

struct ShapedLine {
    std::shared_ptr<ShapedParagraph> paragraph;
    PangoLayoutLine* line;
};

/// UTF-8 text that Pango and Cairo can take, character for character: a zero, which would end it, becomes a
/// space, and a noncharacter U+FFFD.
std::string Presentable(std::string_view text);

}  // namespace minihost
