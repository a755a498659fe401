# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that every file lies where the desktop
# looks for it. Run by CTest: cmake -DBAU=<build folder> -DZIEL=<prefix> -P installation.cmake
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BAU}" --prefix "${ZIEL}"
                RESULT_VARIABLE ergebnis OUTPUT_QUIET)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${ergebnis}")
endif()

set(erwartet
    games/tessaron
    share/applications/tessaron.desktop
    share/metainfo/tessaron.metainfo.xml
    share/man/man6/tessaron.6.gz
    share/doc/tessaron/copyright
    share/doc/tessaron/changelog.gz)
foreach(g 16 32 48 64 128 256)
    list(APPEND erwartet share/icons/hicolor/${g}x${g}/apps/tessaron.png)
endforeach()
foreach(bild vertragfneu "politisches Abkommen" handelfa "Handelsverträge" Informationen)
    list(APPEND erwartet "share/games/tessaron/TesGraf/${bild}.bmp"
                         "share/games/tessaron/TesGraf/${bild}@2x.bmp")
endforeach()
foreach(datei IN LISTS erwartet)
    if(NOT EXISTS "${ZIEL}/${datei}" OR IS_DIRECTORY "${ZIEL}/${datei}")
        message(FATAL_ERROR "missing after install: ${datei}")
    endif()
endforeach()

# Nothing else: no stray build files, no empty folders of ours.
file(GLOB_RECURSE alle RELATIVE "${ZIEL}" "${ZIEL}/*")
list(SORT alle)
list(SORT erwartet)
if(NOT alle STREQUAL erwartet)
    message(FATAL_ERROR "installed files differ:\n${alle}\nexpected:\n${erwartet}")
endif()

execute_process(COMMAND test -x "${ZIEL}/games/tessaron" RESULT_VARIABLE ausfuehrbar)
if(NOT ausfuehrbar EQUAL 0)
    message(FATAL_ERROR "games/tessaron is not executable")
endif()

# The program finds the installed pictures from its own folder.
file(STRINGS "${ZIEL}/games/tessaron" relativ ENCODING UTF-16LE REGEX "^\\.\\./share/games/tessaron$" LIMIT_COUNT 1)
if(NOT relativ)
    message(FATAL_ERROR "the program does not look for ../share/games/tessaron beside itself")
endif()

# The desktop's own checkers, where the machine has them.
find_program(desktop_pruefer desktop-file-validate)
if(desktop_pruefer)
    execute_process(COMMAND ${desktop_pruefer} "${ZIEL}/share/applications/tessaron.desktop"
                    RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
    if(NOT ergebnis EQUAL 0 OR ausgabe)
        message(FATAL_ERROR "desktop-file-validate: ${ausgabe}")
    endif()
endif()
find_program(appstream_pruefer appstreamcli)
if(appstream_pruefer)
    execute_process(COMMAND ${appstream_pruefer} validate --no-net
                            "${ZIEL}/share/metainfo/tessaron.metainfo.xml"
                    OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
    if(ausgabe MATCHES "(^|\n)E:")
        message(FATAL_ERROR "appstreamcli validate: ${ausgabe}")
    endif()
endif()
file(REMOVE_RECURSE "${ZIEL}")
