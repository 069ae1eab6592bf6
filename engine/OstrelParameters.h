#pragma once

// The numbers by which engine, processor and editor address the same things.
namespace QMA
{
namespace ParameterIndex
{
enum : int
{
    power,
    gain,
    peakReduction,
    mode,
    vuLevel,
    count
};
} // namespace ParameterIndex

inline constexpr int gainReductionOutputIndex = 0;
inline constexpr int vuMeterIndex = 0;

/** Raw values by parameter index. The engine starts from these, so the processor need not send them. */
inline constexpr float defaultParameterValues[ParameterIndex::count]{1.0f, 0.25f, 0.0f, 0.0f, 1.0f};
} // namespace QMA
