# Installs the build into an empty prefix and starts the installed game
# there: it must find its installed content without --content (a broken
# installed game.json must stop it), and the launcher entry and icon must be
# where the desktop looks. Run as `cmake -DBUILD=… -DPREFIX=… -DVERSION=… -P`.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE output)
if(code)
    message(FATAL_ERROR "cmake --install failed (${code}): ${output}")
endif()

foreach(file bin/arena share/arena/content/game.json share/arena/content/scenes
        share/applications/arena.desktop share/icons/hicolor/256x256/apps/arena.png)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "the install has no ${file}")
    endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/arena.desktop
                    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(code OR output)
        message(FATAL_ERROR "arena.desktop does not validate: ${output}")
    endif()
else()
    message(STATUS "desktop-file-validate is not installed: the entry is not validated")
endif()

execute_process(COMMAND ${PREFIX}/bin/arena --version RESULT_VARIABLE code OUTPUT_VARIABLE output)
if(code OR NOT output STREQUAL "arena ${VERSION}\n")
    message(FATAL_ERROR "arena --version printed '${output}' (exit ${code})")
endif()

# From another folder, so that nothing is found by the working directory.
set(run ${PREFIX}/bin/arena --headless --frames 10 --data-dir ${PREFIX}/data)
execute_process(COMMAND ${run} WORKING_DIRECTORY ${PREFIX}/share RESULT_VARIABLE code
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(code)
    message(FATAL_ERROR "the installed arena failed (exit ${code}): ${output}")
endif()

file(WRITE ${PREFIX}/share/arena/content/game.json "{")
execute_process(COMMAND ${run} WORKING_DIRECTORY ${PREFIX}/share RESULT_VARIABLE code
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(FIND "${output}" "${PREFIX}/share/arena/content/game.json" named)
if(NOT code EQUAL 3 OR named EQUAL -1)
    message(FATAL_ERROR "a broken installed game.json should stop the installed arena with exit 3 naming it; exit ${code}: ${output}")
endif()
file(REMOVE_RECURSE ${PREFIX})
