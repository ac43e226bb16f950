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

}  // namespace minihost
