/*
 * Maps points and boxes through affine transforms, and combines, inverts and measures those. Boxes
 * are mapped by way of their corners, and the inverse is built from `Then`. The `IsWorkable` tests
 * hold numbers to the host's limits.
 */
#include "host/document/Transform.h"

#include "host/core/Limits.h"

#include <algorithm>
#include <cmath>

namespace minihost {

PMPoint Transform::Apply(const PMPoint& point) const
{
    return {xx * point.x + xy * point.y + dx, yx * point.x + yy * point.y + dy};
}

PMRect Transform::Apply(const PMRect& rect) const
{
    // All four corners count once the map turns. At 45° the unit square's corners (0, 0) and (1,
    // 1) land on one vertical line, so that pair alone would give a box without width.
    return Union(BoxOf(Apply(rect.LeftTop()), Apply(rect.RightBottom())),
                 BoxOf(Apply(PMPoint{rect.right, rect.top}), Apply(PMPoint{rect.left, rect.bottom})));
}

Transform Transform::Then(const Transform& next) const
{
    // The offset goes through `next` too: a shift by 10 and then a doubling gives 20.
    const PMPoint origin = next.Apply(PMPoint{dx, dy});
    return {
        .xx = next.xx * xx + next.xy * yx,
        .yx = next.yx * xx + next.yy * yx,
        .xy = next.xx * xy + next.xy * yy,
        .yy = next.yx * xy + next.yy * yy,
        .dx = origin.x,
        .dy = origin.y,
    };
}

std::optional<Transform> Transform::Inverse() const
{
    const PMReal determinant = xx * yy - xy * yx;
    // Turns away zero, subnormal, infinite and NaN determinants before the divisions below.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Transform linear{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
    // The shift came last in this map, so it is undone first.
    return Transform{.dx = -dx, .dy = -dy}.Then(linear);
}

PMReal Transform::Scale() const
{
    return std::max(std::hypot(xx, yx), std::hypot(xy, yy));
}

PMRect BoxOf(const PMPoint& one, const PMPoint& other)
{
    const auto [left, right] = std::minmax(one.x, other.x);
    const auto [top, bottom] = std::minmax(one.y, other.y);
    return {left, top, right, bottom};
}

PMRect BoxOf(const PMRect& rect)
{
    return BoxOf(rect.LeftTop(), rect.RightBottom());
}

PMRect Union(const PMRect& one, const PMRect& other)
{
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

bool Overlap(const PMRect& one, const PMRect& other)
{
    // Strict comparisons: boxes that merely share an edge do not overlap.
    return one.left < other.right && other.left < one.right && one.top < other.bottom
           && other.top < one.bottom;
}

bool IsWorkable(PMReal length)
{
    // A NaN fails this comparison, as infinities do.
    return std::abs(length) <= kLargestCoordinate;
}

bool IsWorkable(const PMRect& rect)
{
    return IsWorkable(rect.left) && IsWorkable(rect.top) && IsWorkable(rect.right) && IsWorkable(rect.bottom);
}

bool IsWorkable(const Transform& transform)
{
    const auto [xx, yx, xy, yy, dx, dy] = transform;
    return std::hypot(xx, yx) <= kLargestScale && std::hypot(xy, yy) <= kLargestScale && IsWorkable(dx)
           && IsWorkable(dy);
}

bool HasArea(const PMRect& rect)
{
    return IsWorkable(rect) && rect.Width() > 0 && rect.Height() > 0;
}

}  // namespace minihost
