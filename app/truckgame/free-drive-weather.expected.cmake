# A game day on a free drive: the game scene starts Sunny and its sky tells the first sun event; the clock runs
# from noon into the evening's sunset and round to the next sunrise, while the weather changes on its own, each
# change shown on the minimap's weather icon as it is announced. Which weathers come depends on every random
# draw of the scene, so the check asks for changes, not for a given order of weathers.
set(expected
    "Game scene loaded"
    "Weather: Sunny\n"
    "Sunrise\n"
    "Sunset\n"
    "Sunrise\n"
    "Loading the Menu scene")

if(DEFINED output)
  string(FIND "${output}" "Game scene loaded" loaded_at)
  string(FIND "${output}" "Loading the Menu scene" leaving_at REVERSE)
  math(EXPR drive_length "${leaving_at} - ${loaded_at}")
  string(SUBSTRING "${output}" ${loaded_at} ${drive_length} drive)
  # Between the load and the way back the sun comes and goes once each, after the scene's first sun event.
  foreach(event Sunrise Sunset)
    string(REGEX MATCHALL "\n${event}\n" events "${drive}")
    list(LENGTH events count)
    set(${event}_count ${count})
  endforeach()
  if(NOT Sunrise_count EQUAL 2 OR NOT Sunset_count EQUAL 1)
    message(FATAL_ERROR "the drive told ${Sunrise_count} sunrises and ${Sunset_count} sunsets, not the first sun "
                        "event, one sunset and one sunrise")
  endif()
  # Every change of weather comes with a new minimap icon since the weather told before it.
  string(REGEX MATCHALL "Weather: [A-Za-z]+\n|weather Weather[A-Za-z]+," marks "${drive}")
  set(weather "")
  set(icon "")
  set(icon_before "")
  set(changes 0)
  foreach(mark IN LISTS marks)
    if(mark MATCHES "^weather (Weather[A-Za-z]+),")
      set(icon "${CMAKE_MATCH_1}")
    elseif(mark MATCHES "^Weather: ([A-Za-z]+)")
      set(told "${CMAKE_MATCH_1}")
      if(NOT weather STREQUAL "" AND NOT told STREQUAL weather)
        math(EXPR changes "${changes} + 1")
        if(icon STREQUAL icon_before)
          message(FATAL_ERROR "the weather changed to ${told} with the minimap still showing ${icon}")
        endif()
      endif()
      set(weather "${told}")
      set(icon_before "${icon}")
    endif()
  endforeach()
  if(changes LESS 2)
    message(FATAL_ERROR "the weather changed ${changes} times in a game day, not at least twice")
  endif()
endif()
