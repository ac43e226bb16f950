#pragma once

#include <memory>

namespace minihost {

template <auto kFree>
struct FreeWith {
    void operator()(auto* object) const { kFree(object); }
};

/// An object of a C library, freed with `kFree` at the end of its scope.
template <class T, auto kFree>
using Owned = std::unique_ptr<T, FreeWith<kFree>>;

}  // namespace minihost
