#pragma once

// Pages lie side by side in their spread, from its origin; spreads lie one below the other on the pasteboard.

#include "host/document/Document.h"

namespace minihost {

/// A document with two layers, of which the second is current, default styles and `pageCount` pages.
Document NewDocument(const Preferences& preferences, int32_t pageCount);

std::vector<UID> AllPages(const Document& document);

/// The page under the item's centre, or else the first that it overlaps; `kInvalidUID` if there is none.
/// What a frame holds is on the frame's page.
UID PageOf(const Document& document, UID item);

/// The page items directly on a spread's layers, from back to front.
std::vector<UID> TopLevelItems(const Document& document, UID spread);

/// Inserts a spread with its layers and no pages.
UID InsertSpread(Document& document, size_t position);
/// Adds a page to the right of the spread's others.
void AddPage(Document& document, UID spread, const PMRect& bounds);
/// Adds pages as the preferences have them, filling the last spread and then new ones.
void AppendPages(Document& document, int32_t count);

/// Gives every page these bounds. Items move with their pages.
void ResizePages(Document& document, const PMRect& bounds);
/// Removes a page with its items, and its spread if that has no other. Items move with the pages that close
/// up.
void RemovePage(Document& document, UID page);

/// Puts the spreads in their places on the pasteboard, after any of the changes above.
void StackSpreads(Document& document);

}  // namespace minihost
