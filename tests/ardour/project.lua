-- Puts a tone through Ostrel on a bus, saves the project, and loads it again.
local folder = os.getenv("HOME") .. "/project"
local names = { "Gain Reduction", "Power", "Gain", "PeakRedc", "Mode", "VULevel" }
local settings = { Power = 1, Gain = 0.507, PeakRedc = 0.602, Mode = 0, VULevel = 1 }

local function expect(what, actual, expected, tolerance)
    print(what .. ": " .. tostring(actual))
    assert(actual == expected or (tolerance and math.abs(actual - expected) <= tolerance), "expected " .. tostring(expected))
end

local function expect_soon(what, measure, expected, tolerance)
    for _ = 1, 300 do
        if math.abs(measure() - expected) <= tolerance then break end
        sleep(0.1)
    end
    expect(what, measure(), expected, tolerance)
end

local function decibels(gain)
    return 20 * math.log(gain, 10)
end

local function add(bus, name, type, position)
    local processor = ARDOUR.LuaAPI.new_plugin(Session, name, type, "")
    assert(not processor:isnil(), name .. " was not found")
    assert(bus:add_processor_by_index(processor, position, nil, true) == 0)
    return processor:to_insert()
end

local function parameter(bus, index)
    return (ARDOUR.LuaAPI.get_processor_param(bus:nth_plugin(1), index))
end

local function expect_levelling(bus)
    expect_soon("gain reduction", function() return -decibels(1 - parameter(bus, 0)) end, 10.65, 0.2)
    expect_soon("output level", function() return bus:peak_meter():meter_level(0, ARDOUR.MeterType.MeterPeak) end, -1.19, 0.3)
    expect("latency", bus:nth_plugin(1):to_insert():signal_latency(), 32)
end

AudioEngine:set_backend("None (Dummy)", "", "")
assert(create_session(folder, "project", 48000))

local bus = Session:new_audio_route(2, 2, nil, 1, "Vocal", ARDOUR.PresentationInfo.Flag.AudioBus, -1):front()
local tone = add(bus, "Test tone", ARDOUR.PluginType.Lua, 0)
local ostrel = add(bus, "Ostrel", ARDOUR.PluginType.LXVST, 1)
local plugin = ostrel:plugin(0)

expect("name", plugin:name(), "Ostrel")
expect("vendor", plugin:maker(), "Quenmar Audio")
for index, name in ipairs(names) do
    expect("parameter " .. index - 1, plugin:parameter_label(index - 1), name)
    if settings[name] then ARDOUR.LuaAPI.set_processor_param(ostrel, index - 1, settings[name]) end
end
expect_levelling(bus)

assert(Session:save_state("", false, false, false, false, false) == 0)
bus, tone, ostrel, plugin = nil
collectgarbage()
close_session()

assert(load_session(folder, "project"))
bus = Session:route_by_name("Vocal")
for index, name in ipairs(names) do
    if settings[name] then
        expect(name .. " after loading", parameter(bus, index - 1), settings[name], 1e-6)
    end
end
expect_levelling(bus)

bus = nil
collectgarbage()
close_session()
print("all checks passed")
