# truck_library(<target> FOLDER <folder> [DEPS <targets>...])
#
# One static library per source folder. Each library publishes only its own folder: the include root it hands
# to its users holds a single link, <folder> -> the sources, so "#include "core/..."" from a library that does
# not link core fails to compile. That keeps the dependency direction honest.
function(truck_library target)
  cmake_parse_arguments(ARG "" "FOLDER" "DEPS" ${ARGN})
  set(src_dir "${PROJECT_SOURCE_DIR}/${ARG_FOLDER}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${src_dir}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${src_dir}/*.h")

  set(include_root "${PROJECT_BINARY_DIR}/include/${target}")
  get_filename_component(link_parent "${include_root}/${ARG_FOLDER}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  if(NOT EXISTS "${include_root}/${ARG_FOLDER}")
    file(CREATE_LINK "${src_dir}" "${include_root}/${ARG_FOLDER}" SYMBOLIC)
  endif()

  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC "${include_root}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${include_root}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The game's own subsystems call each other's managers through their instances in both directions (the
# root game manager starts the backend client, the backend client reports back to it), so they form one
# layer: each may include any other. The layers below (engine, platform) and above (content, app) stay
# one-way.
function(truck_game_library target)
  truck_library(${target} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TRUCK_GAME_LIBRARIES ${target})
endfunction()

function(truck_link_game_libraries)
  get_property(libraries GLOBAL PROPERTY TRUCK_GAME_LIBRARIES)
  foreach(lib IN LISTS libraries)
    get_target_property(kind ${lib} TYPE)
    foreach(other IN LISTS libraries)
      if(NOT other STREQUAL lib)
        if(kind STREQUAL "INTERFACE_LIBRARY")
          target_link_libraries(${lib} INTERFACE ${other})
        else()
          target_link_libraries(${lib} PUBLIC ${other})
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
