# A game day on a free drive: the game scene starts Sunny and its sky tells the first sun event; the clock runs
# from noon into the evening's sunset and round to the next sunrise, while the weather changes on its own, each
# change shown on the minimap's weather icon as it is announced. Every --fast run plays the same frames, so the
# seeded weathers come in this order.
set(expected
    "Game scene loaded"
    "Weather: Sunny\n"
    "Sunrise\n"
    "Sunset\n"
    "weather WeatherSnowy,"
    "Weather: Snowy\n"
    "weather WeatherNightSun,"
    "Weather: SunnyClear\n"
    "Sunrise\n"
    "weather WeatherSunny,"
    "Weather: Sunny\n"
    "Loading the Menu scene")

# Between the load and the way back the sun comes and goes once each, after the scene's first sun event.
if(DEFINED output)
  string(FIND "${output}" "Game scene loaded" loaded_at)
  string(FIND "${output}" "Loading the Menu scene" leaving_at REVERSE)
  math(EXPR drive_length "${leaving_at} - ${loaded_at}")
  string(SUBSTRING "${output}" ${loaded_at} ${drive_length} drive)
  foreach(event Sunrise Sunset)
    string(REGEX MATCHALL "\n${event}\n" events "${drive}")
    list(LENGTH events count)
    set(${event}_count ${count})
  endforeach()
  if(NOT Sunrise_count EQUAL 2 OR NOT Sunset_count EQUAL 1)
    message(FATAL_ERROR "the drive told ${Sunrise_count} sunrises and ${Sunset_count} sunsets, not the first sun "
                        "event, one sunset and one sunrise")
  endif()
endif()
