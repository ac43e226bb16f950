#pragma once

#include "sdk/core/IDFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace minihost {

class Host;

/// Empty for a file that no path can name.
std::filesystem::path PathOf(const IDFile& file);
/// Also empty for a path that is not UTF-8, which a document could not be saved with.
std::filesystem::path PathOf(const URI& uri);

/// None unless `path` is a regular file of at most `mostBytes` that can be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path, uint64_t mostBytes = UINT64_MAX);

/// Writes a file whole or not at all: on failure an earlier file is as it was.
ResultCode ReplaceFile(const Host& host, const std::filesystem::path& path, std::string_view content);

void InstallFiles(Host& host);

}  // namespace minihost
