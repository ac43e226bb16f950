#pragma once

// The form in which documents are saved.

#include "host/document/Document.h"

#include <string_view>

namespace minihost {

/// None when the document holds text that is not UTF-8.
std::optional<std::string> ToJson(const Document& document);

/// None unless `text` is a whole, consistent document.
std::optional<Document> FromJson(std::string_view text);

}  // namespace minihost
