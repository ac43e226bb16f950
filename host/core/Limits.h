#pragma once

// How large things may be in the stand-in. Lengths are in page units.

#include "sdk/core/BasicTypes.h"

namespace minihost {

// What a document may hold. A command and an opened file are held to these alike, so that whatever is
// accepted can be saved and opened again.

/// For a coordinate, a shift, a margin or a gutter, of either sign.
inline constexpr PMReal kLargestCoordinate = 1e9;
/// By how much an item may be magnified in its parent.
inline constexpr PMReal kLargestScale = 1e6;

inline constexpr PMReal kShortestPageSide = 0.01;
inline constexpr PMReal kLongestPageSide = 100'000;
inline constexpr int32_t kMostPages = 9999;
inline constexpr int32_t kMostLayers = 100;
inline constexpr int32_t kMostColumns = 1000;
/// Levels below a spread. The trees are walked by recursion.
inline constexpr int32_t kDeepestNesting = 500;

/// Layers, items, stories, styles and links together.
inline constexpr int64_t kMostObjects = 1'000'000;
/// UIDs are never used again, so a document that has reached this one takes no new object.
inline constexpr int64_t kHighestUID = INT32_MAX;
/// In characters, without the final one.
inline constexpr int32_t kLongestStory = 50'000'000;

// What is read and written.

/// In bytes. A text file is refused if it could not be the UTF-8 of the longest story.
inline constexpr uint64_t kLargestPictureFile = uint64_t{1} << 30;
inline constexpr uint64_t kLargestTextFile = uint64_t{4} * kLongestStory;
/// For a placed picture and for a snapshot. Cairo's own limit is 32,767, less a margin for its filters.
inline constexpr int32_t kMostPixelsOnASide = 30'000;
inline constexpr int64_t kMostPixels = 1 << 27;

// What Pango is given. Its integers hold lengths of up to two million.

/// A font or a column beyond these is composed as if it were at the limit.
inline constexpr PMReal kLargestFontSize = 1000;
inline constexpr PMReal kLongestLine = 1 << 15;
/// The sum of the font sizes of the characters that are shaped at once. No glyph is 16 times its size wide.
inline constexpr PMReal kLongestPassage = 1 << 17;

// What Cairo is given, in the pixels of a snapshot or the points of a PDF. A drawing that shows more fails.

inline constexpr PMReal kLargestDrawnCoordinate = 1e6;
/// A font that fails at some size is lost to Cairo for the rest of the process.
inline constexpr PMReal kTallestDrawnLine = 20'000;

}  // namespace minihost
