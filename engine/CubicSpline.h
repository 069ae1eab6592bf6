#pragma once

#include <vector>

namespace QMA
{
/** The natural cubic spline through some points: slope and curvature are continuous everywhere. */
class CubicSpline
{
public:
    struct Point
    {
        double x, y;
    };

    /** At least two points, in any order, no two at the same x. */
    explicit CubicSpline(std::vector<Point> knots);

    /** For x from the first point to the last. */
    double operator()(double x) const;

private:
    std::vector<Point> points;
    std::vector<double> curvatures;
};
} // namespace QMA
