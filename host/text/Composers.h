#pragma once

#include "sdk/core/Geometry.h"
#include "sdk/text/Composition.h"

#include <memory>
#include <string>
#include <vector>

namespace minihost {

class Host;

/// A paragraph as Pango has shaped it and broken it into lines.
struct ShapedParagraph;
/// One line of it, ready to be drawn. It keeps its paragraph alive.
struct ShapedLine;

struct Font {
    PMReal size = 12;
    std::string style;  ///< Such as "Bold Italic". Only words for a weight, a slant or a width count.
};

struct ComposedLine {
    std::string text;   ///< UTF-8, with the list number if the line has one.
    int32_t start = 0;  ///< The number of characters before it in its request.
    PMPoint origin;     ///< The left end of the baseline; as a composer gives it, from the line's own top.
    PMReal height = 0;
    /// The glyphs' advances, run by run. There is always a run, if only an empty one.
    std::vector<std::vector<PMReal>> runs;
    std::shared_ptr<const ShapedLine> shaped;
};

/// Defines the host's two composers. The stand-in breaks lines alike in both.
void InstallComposers(Host& host);

}  // namespace minihost

/// One paragraph, or one passage of a long one, on its way through a composer. In the stand-in, a composer's
/// first operation shapes it and breaks it, and the second measures the lines.
struct CompositionRequest {
    /// Text in one font. UTF-8, without the paragraph's end.
    struct Piece {
        std::string text;
        minihost::Font font;
    };

    std::vector<Piece> pieces;
    /// What gives an empty paragraph its height.
    minihost::Font baseFont;
    PMReal width = 0;
    /// Of every line but the first, and the place of the first tab stop.
    PMReal hangingIndent = 0;

    ClassID shapedBy;
    std::shared_ptr<minihost::ShapedParagraph> shaped;
    std::vector<minihost::ComposedLine> lines;
    bool isRightToLeft = false;
};
