ardour { ["type"] = "dsp", name = "Test tone", license = "", author = "", description = "1 kHz at -6 dBFS" }

function dsp_ioconfig()
    return { { audio_in = 2, audio_out = 2 } }
end

local step, phase = 0, 0

function dsp_init(rate)
    step = 2 * math.pi * 1000 / rate
end

function dsp_run(_, outputs, length)
    local left, right = outputs[1]:array(), outputs[2]:array()
    for n = 1, length do
        left[n] = 10 ^ (-6 / 20) * math.sin(phase)
        right[n] = left[n]
        phase = (phase + step) % (2 * math.pi)
    end
end
