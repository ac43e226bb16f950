#pragma once

#include "sdk/core/BasicTypes.h"

/// In page units; y grows downwards.
struct PMPoint {
    PMReal x = 0;
    PMReal y = 0;

    friend bool operator==(const PMPoint&, const PMPoint&) = default;
};

struct PMRect {
    PMReal left = 0;
    PMReal top = 0;
    PMReal right = 0;
    PMReal bottom = 0;

    PMReal Width() const { return right - left; }
    PMReal Height() const { return bottom - top; }
    PMPoint LeftTop() const { return {left, top}; }
    PMPoint RightBottom() const { return {right, bottom}; }

    /// Moves that corner alone.
    void LeftTop(const PMPoint& corner)
    {
        left = corner.x;
        top = corner.y;
    }

    /// These two leave the left-top corner where it is.
    void SetWidth(PMReal width) { right = left + width; }
    void SetHeight(PMReal height) { bottom = top + height; }

    /// The edges count.
    bool PointIn(const PMPoint& point) const
    {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }

    friend bool operator==(const PMRect&, const PMRect&) = default;
};
