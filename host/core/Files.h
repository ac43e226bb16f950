#pragma once

#include "sdk/core/IDFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace minihost {

class Host;

/// Empty for a file that no path can name.
std::filesystem::path PathOf(const IDFile& file);
std::filesystem::path PathOf(const URI& uri);

/// None unless `path` is a regular file that can be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes a file whole or not at all: on failure an earlier file is as it was.
ResultCode ReplaceFile(const Host& host, const std::filesystem::path& path, std::string_view content);

void InstallFiles(Host& host);

}  // namespace minihost
