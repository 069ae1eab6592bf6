/*
 * Solves once for the second derivative at each point, then evaluates a cubic from the two points
 * around x. The constructor eliminates forwards and substitutes backwards, which takes time linear
 * in the number of points after sorting.
 */
#include "engine/CubicSpline.h"

#include <algorithm>

namespace QMA
{
// The curvatures start at zero, and the first and last stay so, which makes the spline natural.
CubicSpline::CubicSpline(std::vector<Point> knots) : points(std::move(knots)), curvatures(points.size())
{
    std::ranges::sort(points, {}, &Point::x);

    // Equal slopes on both sides of every inner point make a tridiagonal system in the curvatures.
    const std::size_t last = points.size() - 1;
    std::vector<double> upperDiagonal(points.size());
    for (std::size_t i = 1; i < last; ++i)
    {
        const double before = points[i].x - points[i - 1].x, after = points[i + 1].x - points[i].x;
        const double bend = (points[i + 1].y - points[i].y) / after - (points[i].y - points[i - 1].y) / before;
        const double pivot = 2.0 * (before + after) - before * upperDiagonal[i - 1];
        upperDiagonal[i] = after / pivot;
        curvatures[i] = (6.0 * bend - before * curvatures[i - 1]) / pivot;
    }
    // With two points neither loop runs, and the spline is a straight line.
    for (std::size_t i = last - 1; i > 0; --i)
        curvatures[i] -= upperDiagonal[i] * curvatures[i + 1];
}

double CubicSpline::operator()(double x) const
{
    // Leaving both end points out of the search keeps i between 1 and the last index, so i − 1 is
    // valid even at the first point.
    const auto right = std::ranges::lower_bound(points.begin() + 1, points.end() - 1, x, {}, &Point::x);
    const auto i = static_cast<std::size_t>(right - points.begin());

    const double width = points[i].x - points[i - 1].x;
    const double b = (x - points[i - 1].x) / width, a = 1.0 - b;
    // The cubic terms vanish where a or b is 1, so the curve passes through the points.
    return a * points[i - 1].y + b * points[i].y +
           ((a * a * a - a) * curvatures[i - 1] + (b * b * b - b) * curvatures[i]) * width * width / 6.0;
}
} // namespace QMA
