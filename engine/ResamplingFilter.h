#pragma once

#include <vector>

namespace QMA
{
inline constexpr int maxOversampling = 4;

/** The length of either resampling filter, in base-rate samples. Each delays by half of it. */
inline constexpr int resamplingSpan = 32;

/** The factor that puts the model at or near 192 kHz: 4, 2 or 1. */
int oversamplingFor(double sampleRate);

/** The linear-phase low-pass of both resamplers: resamplingSpan·oversampling + 1 taps, unity gain at DC. */
std::vector<double> designResamplingFilter(int oversampling);
} // namespace QMA
