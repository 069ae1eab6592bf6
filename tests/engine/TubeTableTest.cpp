/*
 * Checks the five tube tables against the rows they were made from and against known operating
 * points, slopes and distortion. Positions from 0 to 1 go through lookup, voltages through
 * outputFor, and both read the same stored values. slopeAfter turns neighbouring entries into a
 * gain, on which the checks of slope and shape rest.
 */
#include "engine/TubeTable.h"
#include "engine/TubeRows.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace QMA::Test
{
namespace
{
// In the order of the volts in each row of tubeRows, because the loop below uses the position here
// as the index there.
const TubeTable* const stages[]{&stage1Table, &stage2Table, &stage3Table, &stage4Table, &stage5Table};

// Output volts per input volt between an entry and the next: the difference is multiplied by the
// steps per unit of position and by the positions per volt. The index must stay below lastIndex,
// as the entry after it is read.
double slopeAfter(const TubeTable& table, int index)
{
    return (table.values[index + 1] - table.values[index]) * TubeTable::lastIndex * table.inputScale;
}

TEST(TubeTable, PassesThroughEveryRowAndHoldsItsEnds)
{
    for (int stage = 0; const TubeTable* table : stages)
    {
        SCOPED_TRACE(stage + 1);
        for (const auto& row : tubeRows)
            EXPECT_NEAR(table->lookup(row.index / 2047.0), row.volts[stage], 1e-11) << row.index;

        // Beyond the ends the table holds its end value exactly instead of extrapolating, and NaN
        // counts as below.
        for (const double below : {0.0, -0.2, -infinity, notANumber})
            EXPECT_EQ(table->lookup(below), table->values.front());
        for (const double above : {1.0, 1.2, infinity})
            EXPECT_EQ(table->lookup(above), table->values.back());
        ++stage;
    }
}

TEST(TubeTable, KeepsItsOperatingPointsAndSlopes)
{
    // The slope carries its sign, whereas steepest is a magnitude: the first stage has -79.10 at
    // its operating point and reaches 84.37 elsewhere.
    const struct
    {
        const TubeTable& table;
        double input, output, slope, steepest;
    } cases[]{{stage1Table, -0.7764993257808589, 104.17014832821104, -79.10, 84.37},
              {stage2Table, -5.449111552911088, 159.06145635989265, -64.56, 70.48},
              {stage3Table, 0.0, 102.61143561665, -48.35, 50.37},
              {stage4Table, 0.0, 123.78149518705, -36.71, 39.43},
              {stage5Table, 201.66846679, 201.66846679, 0.956, 0.956}};

    for (const auto& [table, input, output, slope, steepest] : cases)
    {
        EXPECT_NEAR(table.outputFor(input), output, 1e-9);
        // Dropping the fraction of the index picks the segment in which the input lies.
        EXPECT_NEAR(slopeAfter(table, static_cast<int>(table.indexOf(input))), slope, 0.005);

        double largest = 0.0;
        for (int i = 0; i < TubeTable::lastIndex; ++i)
            largest = std::max(largest, std::abs(slopeAfter(table, i)));
        EXPECT_NEAR(largest, steepest, 0.01 * steepest);
    }
    EXPECT_NEAR(slopeAfter(stage5Table, 0), 0.942, 0.001);
    EXPECT_NEAR(slopeAfter(stage5Table, 2046), 0.516, 0.001);
}

TEST(TubeTable, HasTheShapeOfItsTubes)
{
    for (int i = 0; i < TubeTable::lastIndex; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_LT(std::max(slopeAfter(stage1Table, i), slopeAfter(stage2Table, i)), 0.0);
        // Unlike the first two stages, these may be flat: the 29 equal entries counted below make
        // 28 steps of slope zero.
        ASSERT_LE(std::max(slopeAfter(stage3Table, i), slopeAfter(stage4Table, i)), 0.0);
        ASSERT_GT(slopeAfter(stage5Table, i), 0.0);
    }
    // Compared exactly, so the flat end must repeat one and the same number without any ripple.
    for (const TubeTable* table : {&stage3Table, &stage4Table})
        EXPECT_EQ(std::ranges::count(table->values, 204.9999999999), 29);
    // The two stages share their curve up to entry 425, within rounding.
    for (int i = 0; i <= 425; ++i)
        ASSERT_NEAR(stage3Table.values[i], stage4Table.values[i], 1e-9) << i;
}

TEST(TubeTable, DistortsASmallSineAsATriodeDoes)
{
    for (const auto& [table, expectedDb] : {std::pair{&stage3Table, -58.7}, {&stage4Table, -59.7}})
    {
        // One full cycle in 256 samples with a peak of 0.05 volts, about -26 dB. Being complete,
        // it adds no false harmonics.
        auto signal = sine(1.0, decibels(0.05), 256.0, 1.0);
        for (double& x : signal)
            x = table->outputFor(x);
        EXPECT_NEAR(secondHarmonicDb(signal, 1.0), expectedDb, 1.0);
    }
}
} // namespace
} // namespace QMA::Test
