#pragma once

namespace QMA
{
/** The front panel as the model feels it. */
struct ControlValues
{
    double power = 0.0;            // share of the processed signal in the output, 0 to 1
    double gain = 0.0;             // wiper of the gain control, linear
    double gainCoef = 0.0;         // and the lag of its RC, per oversampled step
    double peakReduction = 0.0;    // wiper of the sidechain's control, linear
    double peakCoef = 0.0;         // and the lag of its RC
    double seriesResistance = 0.0; // Ω between the attenuator's junction and the audio tap
};

/** Turns parameter values into ControlValues, and glides to them. */
class Controls
{
public:
    void prepare(double sampleRate, int oversampling);

    /** Ends any glide at once. */
    void reset() { smoothed = targets; }

    void setPower(bool on) { targets.power = on ? 1.0 : 0.0; }
    void setLimiting(bool on) { targets.seriesResistance = on ? limitResistance : 0.0; }

    /** Knob positions from 0 to 1. */
    void setGain(double position);
    void setPeakReduction(double position);

    /** One base-rate step. */
    const ControlValues& process()
    {
        const auto glide = [this](double ControlValues::*slot)
        { smoothed.*slot += (targets.*slot - smoothed.*slot) * smoothingCoef; };

        glide(&ControlValues::power);
        glide(&ControlValues::gain);
        glide(&ControlValues::gainCoef);
        glide(&ControlValues::peakReduction);
        glide(&ControlValues::peakCoef);
        glide(&ControlValues::seriesResistance);
        return smoothed;
    }

private:
    static constexpr double limitResistance = 2700.0; // Ω

    double wiperLag(double wiper) const;

    double oversampledRate = 0.0;
    double smoothingCoef = 0.0;
    ControlValues targets, smoothed;
};
} // namespace QMA
