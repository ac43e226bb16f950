#pragma once

// The commands that show Akshiv's services. They throw what the user is to be told.

#include "host/Host.h"

namespace minihost::cli {

void PrintServices(Host& host);

/// `style` is the first word of a numbering style's name.
void PrintNumbers(Host& host, const std::string& style, const std::vector<std::string>& numbers);

}  // namespace minihost::cli
