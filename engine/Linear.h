#pragma once

namespace QMA
{
/** slope·x + offset, for an x that isn't known yet.

    The gain cell is one long feedback loop, and its speed is that of the longest chain of operations that wait for each
    other. Writing a circuit equation on a Linear lets the processor work it out while it still waits for x; when x
    arrives, one multiplication and one addition remain.
*/
struct Linear
{
    double slope, offset;

    double operator()(double x) const { return slope * x + offset; }

    Linear operator*(double factor) const { return {slope * factor, offset * factor}; }
    Linear operator+(Linear other) const { return {slope + other.slope, offset + other.offset}; }
    Linear operator+(double term) const { return {slope, offset + term}; }
    Linear operator-(double term) const { return {slope, offset - term}; }
};
} // namespace QMA
