#pragma once

#include "host/Host.h"

namespace minihost::cli {

/// Reads a property or calls a method of the script object behind the accessor property `object`. Gives the
/// answer's text, which is empty when there is none, and throws what the user is to be told.
std::string SendScriptRequest(Host& host, const std::string& object, const std::string& member,
                              const std::vector<std::string>& arguments);

}  // namespace minihost::cli
