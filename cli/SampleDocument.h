#pragma once

#include "host/Host.h"

namespace minihost::cli {

/// Builds the sample, as the front document: a page with a list in every numbering style, one with `picture`
/// and a group, and one with styled text. Needs Akshiv and Utilvane.
UIDRef BuildSampleDocument(Host& host, const std::filesystem::path& picture);

}  // namespace minihost::cli
