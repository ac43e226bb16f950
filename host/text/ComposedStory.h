#pragma once

#include "host/text/Composers.h"
#include "sdk/core/UIDRef.h"

namespace minihost {

/// The lines of a story that found room in its frame. Their origins are in the frame's inner coordinates.
struct ComposedStory {
    std::vector<ComposedLine> lines;
    bool isOverset = false;
};

/// Composes a story, unless that has been done since its document last changed. Nil when `story` is none or
/// a composer fails.
///
/// Each paragraph goes to the composer that its style names, or to the host's paragraph composer when that
/// is not loaded. Paragraphs that follow one another in one style with a numbering style form a list.
std::shared_ptr<const ComposedStory> Compose(const UIDRef& story);

}  // namespace minihost
