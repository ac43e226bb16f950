#pragma once

#include <stdexcept>
#include <string>

namespace minihost::cli {

/// Ends the program, with a line that names the step, unless it succeeded.
inline void Require(bool succeeded, const std::string& step)
{
    if (!succeeded)
        throw std::runtime_error("could not " + step);
}

}  // namespace minihost::cli
