# A folder another game holds: the game refuses at once, names the folder, exits 1 and changes nothing in it;
# a backend folder that other games share is shared. The other game is util-linux flock(1) holding the lock
# file while it runs the game, as a running game holds it.
#   cmake -DGAME=<truckgame> -DFLOCK=<flock> -DROOT=<scratch folder> -P LockedFolderCheck.cmake
foreach(var GAME FLOCK ROOT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "LockedFolderCheck.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${ROOT}")
set(data "${ROOT}/data")
set(backend "${ROOT}/backend")
file(MAKE_DIRECTORY "${data}" "${backend}")
file(WRITE "${data}/prefs.json" "{\"kept\": 1}\n")

function(snapshot folder out)
  file(GLOB_RECURSE files RELATIVE "${folder}" "${folder}/*")
  set(listing "")
  foreach(file IN LISTS files)
    file(SHA256 "${folder}/${file}" hash)
    string(APPEND listing "${file} ${hash}\n")
  endforeach()
  set(${out} "${listing}" PARENT_SCOPE)
endfunction()

# run(<flock options> -- <game options>): the game under a holder of the lock file of `lockFolder`.
function(run lockFolder)
  execute_process(COMMAND "${FLOCK}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                  TIMEOUT 120)
  set(result "${result}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# The data folder held alone by another game.
file(WRITE "${data}/game.lock" "")
snapshot("${data}" before)
run("${data}" --exclusive "${data}/game.lock" "${GAME}" --fast --data "${data}" --seconds 5)
snapshot("${data}" after)
if(NOT result EQUAL 1 OR NOT errors STREQUAL "The data folder ${data} is in use by another game.\n")
  message(FATAL_ERROR "a held data folder: exit ${result}\n${errors}\n${output}")
endif()
if(NOT before STREQUAL after)
  message(FATAL_ERROR "a held data folder changed:\n${before}\nbecame\n${after}")
endif()
if(output MATCHES "Stopped after")
  message(FATAL_ERROR "a held data folder was played:\n${output}")
endif()

# A backend folder another game uses as its own data folder.
file(WRITE "${backend}/game.lock" "")
run("${backend}" --exclusive "${backend}/game.lock" "${GAME}" --fast --data "${data}" --backend "${backend}"
    --seconds 5)
if(NOT result EQUAL 1 OR NOT errors MATCHES "The backend folder .*/backend is in use by another game as its data folder")
  message(FATAL_ERROR "a backend folder held alone: exit ${result}\n${errors}")
endif()

# A backend folder other games share is shared: the game starts and plays.
run("${backend}" --shared "${backend}/game.lock" "${GAME}" --fast --data "${data}" --backend "${backend}"
    --seconds 5)
if(NOT output MATCHES "Backend service ready|Stopped after")
  message(FATAL_ERROR "a shared backend folder was refused: exit ${result}\n${errors}\n${output}")
endif()
file(REMOVE_RECURSE "${ROOT}")
