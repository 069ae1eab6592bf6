#include "engine/TubeTable.h"

#include "engine/CubicSpline.h"
#include "engine/TubeRows.h"

#include <algorithm>
#include <cmath>

// A stage's second harmonic is the curvature at its operating point, and stages 3 and 4 rest right on a row. An
// interpolation whose curvature jumps at the rows is close in volts but some 20 dB wrong to the ear; hence splines.
namespace QMA
{
namespace
{
using Points = std::vector<CubicSpline::Point>;
using Values = TubeTable::Values;

Points rowsOf(int stage, Points further = {})
{
    for (const auto& row : tubeRows)
        further.push_back({static_cast<double>(row.index), row.volts[stage - 1]});
    return further;
}

/** Entries have ten decimal places, like the rows. */
template <typename Curve>
Values tabulate(const Curve& curve)
{
    Values values;
    for (int i = 0; i < TubeTable::size; ++i)
        values[i] = std::round(curve(i) * 1e10) / 1e10;
    return values;
}

/** From 0 at `from` to 1 at `to`, with no step in slope or curvature. */
double smoothStep(double x, double from, double to)
{
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * t * (10.0 + t * (6.0 * t - 15.0));
}

/** Towards cut-off the plate nears the supply exponentially, which a plain spline overshoots. There we follow a spline
    over log((supply − v) / v), in which that tail is a straight line.
*/
Values plateCurve(double supply, const Points& points)
{
    // The drop across the plate load, as a share of the supply, over which one spline gives way to the other.
    constexpr double tailEnd = 0.02, bodyStart = 0.15;

    Points logPoints = points;
    for (auto& point : logPoints)
        point.y = std::log((supply - point.y) / point.y);

    const CubicSpline body(points), logTail(logPoints);
    return tabulate(
        [&](double index)
        {
            const double tail = supply / (1.0 + std::exp(logTail(index)));
            return std::lerp(tail, body(index), smoothStep(1.0 - tail / supply, tailEnd, bodyStart));
        });
}

Values audioPlateCurve(const Points& points)
{
    constexpr int fullyCutOffEntries = 29;

    auto values = plateCurve(audioSupply, points);
    std::fill_n(values.begin(), fullyCutOffEntries, values.front());
    return values;
}

/** Stages 3 and 4 are the same tube, and their curves part only where it begins to conduct, near −5.3 V. */
CubicSpline::Point lastPointSharedWithStage3()
{
    constexpr int index = 425;
    return {index, stage3Table.values[index]};
}

/** The follower flattens against its supply faster than the last two rows show. */
CubicSpline::Point followerTopSlopePoint()
{
    constexpr double topSlope = 0.516, voltsPerEntry = 275.0 / TubeTable::lastIndex;
    return {TubeTable::lastIndex - 1, std::end(tubeRows)[-1].volts.back() - topSlope * voltsPerEntry};
}

// The entries on either side of the operating points that lie between rows.
const Points stage1Rest{{909, 104.6920253836}, {910, 104.1510552015}};
const Points stage2Rest{{744, 159.8709593535}, {745, 158.609493782}};
const Points stage5Rest{{1501, 201.6496269206}, {1502, 201.7780358204}};

Values followerCurve()
{
    auto points = rowsOf(5, stage5Rest);
    points.push_back(followerTopSlopePoint());
    return tabulate(CubicSpline(points));
}
} // namespace

TubeTable::TubeTable(double positionPerVolt, double positionOfZero, const Values& volts)
    : inputScale(positionPerVolt), zeroPosition(positionOfZero), values(volts)
{
    for (int i = 0; i < lastIndex; ++i)
    {
        const double slope = values[i + 1] - values[i];
        segments[i] = {slope, values[i] - slope * i};
    }
}

const TubeTable stage1Table{0.0714285714, 0.5, plateCurve(sidechainSupply, rowsOf(1, stage1Rest))};        // ±7 V
const TubeTable stage2Table{0.025, 0.5, plateCurve(sidechainSupply, rowsOf(2, stage2Rest))};               // ±20 V
const TubeTable stage3Table{0.0555555556, 0.5, audioPlateCurve(rowsOf(3))};                                // ±9 V
const TubeTable stage4Table{0.0555555556, 0.5, audioPlateCurve(rowsOf(4, {lastPointSharedWithStage3()}))}; // ±9 V
const TubeTable stage5Table{0.0036363636, 0.0, followerCurve()};                                           // 0 to 275 V
} // namespace QMA
