# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game on Qt's offscreen platform with small monitors at the desktop's scale 2
# and reads the scale each monitor's screens got ("--masse" names them and ends). A monitor
# too small for 800 x 600 at 2 must get the largest quarter step that fits, 1 included, which
# Qt otherwise takes for no factor and leaves at the desktop's.
# Run by CTest: cmake -DSPIEL=<game> -DARBEIT=<folder> -P massstart.cmake
set(faelle "1280x720" "1" "1920x1080,3840x2160" "1.75\n2")
file(MAKE_DIRECTORY "${ARBEIT}")
list(LENGTH faelle anzahl)
math(EXPR letzter "${anzahl} - 1")
foreach(i RANGE 0 ${letzter} 2)
    math(EXPR j "${i} + 1")
    list(GET faelle ${i} monitore)
    list(GET faelle ${j} erwartet)
    # Side by side, each at 192 dpi on a base of 96: the desktop's scale 2.
    set(schirme "")
    set(komma "")
    set(x 0)
    string(REPLACE "," ";" monitore "${monitore}")
    foreach(monitor ${monitore})
        string(REGEX MATCH "^([0-9]+)x([0-9]+)$" _ "${monitor}")
        string(APPEND schirme "${komma}{\"name\": \"m${x}\", \"x\": ${x}, \"y\": 0, "
               "\"width\": ${CMAKE_MATCH_1}, \"height\": ${CMAKE_MATCH_2}, "
               "\"logicalDpi\": 192, \"logicalBaseDpi\": 96, \"dpr\": 1}")
        set(komma ", ")
        math(EXPR x "${x} + ${CMAKE_MATCH_1}")
    endforeach()
    set(datei "${ARBEIT}/monitore${i}.json")
    file(WRITE "${datei}" "{\"screens\": [${schirme}]}\n")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=QT_SCALE_FACTOR --unset=QT_SCREEN_SCALE_FACTORS
                --unset=QT_ENABLE_HIGHDPI_SCALING --unset=QT_AUTO_SCREEN_SCALE_FACTOR
                "QT_QPA_PLATFORM=offscreen:configfile=${datei}" "${SPIEL}" --masse
        TIMEOUT 60
        RESULT_VARIABLE ergebnis
        OUTPUT_VARIABLE ausgabe
        ERROR_VARIABLE fehler)
    string(STRIP "${ausgabe}" ausgabe)
    string(REPLACE "\\n" "\n" erwartet "${erwartet}")
    if(NOT ergebnis EQUAL 0 OR NOT ausgabe STREQUAL erwartet)
        message(FATAL_ERROR "${monitore} at scale 2: expected\n${erwartet}\ngot (${ergebnis})\n"
                            "${ausgabe}\n${fehler}")
    endif()
endforeach()
