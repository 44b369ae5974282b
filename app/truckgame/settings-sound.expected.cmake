# The sound tab from the top bar: the general volume reaches the listener as it moves, the traffic volume
# (already at full) changes nothing, the off switch silences the listener and the on switch brings the level
# back, and closing the settings stores the whole sound record once.
set(expected
    "Screen: Settings"
    "> choose Sound\nSettings tab: Sound"
    "> set-slider General 0.6\nVolumes: music 0.5, master 0.6\n"
    "> set-slider Traffic 1\n> choose GeneralOff\nVolumes: music 0.5, master 0\n"
    "> choose GeneralOn\nVolumes: music 0.5, master 0.6\n"
    "> press Back"
    "Sound settings saved: General 0.6, Traffic 1, Radio 1, Effects 1\n")
