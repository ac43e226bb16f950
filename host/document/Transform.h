#pragma once

#include "sdk/core/Geometry.h"

#include <optional>

namespace minihost {

/// An affine map: x' = xx·x + xy·y + dx, and y' = yx·x + yy·y + dy.
struct Transform {
    PMReal xx = 1;
    PMReal yx = 0;
    PMReal xy = 0;
    PMReal yy = 1;
    PMReal dx = 0;
    PMReal dy = 0;

    PMPoint Apply(const PMPoint& point) const;
    /// The upright box around the image of `rect`.
    PMRect Apply(const PMRect& rect) const;

    /// This map, followed by `next`.
    Transform Then(const Transform& next) const;
    std::optional<Transform> Inverse() const;
    /// The larger of the factors by which it stretches the two axes.
    PMReal Scale() const;

    friend bool operator==(const Transform&, const Transform&) = default;
};

/// The rectangle with these opposite corners, whichever way round they lie.
PMRect BoxOf(const PMPoint& one, const PMPoint& other);
PMRect BoxOf(const PMRect& rect);
PMRect Union(const PMRect& one, const PMRect& other);
bool Overlap(const PMRect& one, const PMRect& other);

/// Whether each value is a number, and within the limit for a coordinate or a scale.
bool IsWorkable(PMReal length);
bool IsWorkable(const PMRect& rect);
bool IsWorkable(const Transform& transform);
bool HasArea(const PMRect& rect);

}  // namespace minihost
