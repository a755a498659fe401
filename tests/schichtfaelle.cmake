# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check run on small source trees: a clean one it must pass, and one per fault, each
# the clean tree with one line added, which it must refuse, naming the file or the pair.
# Run by CTest: cmake -DPRUEFUNG=<schichten.cmake> -DARBEIT=<scratch folder> -P schichtfaelle.cmake
cmake_minimum_required(VERSION 3.25)

# name | file the line goes into | the line | what the refusal must name ("" for the clean tree)
set(faelle
    "sauber|||"
    "fremder Bildschirm in einer Quelle|setup/fae.cpp|#include \"setup/fac.h\"|src/setup/fae.cpp"
    "Bildschirm in spitzen Klammern|setup/fae.h|#include <setup/fac.h>|src/setup/fae.h"
    "Bildschirm in der Werkzeugschicht|platform/b.cpp|#include <setup/fae.h>|src/platform/b.cpp"
    "Kreis in einem Ordner|platform/b.cpp|#include \"platform/a.h\"|a and b include each other"
    "Kreis in spitzen Klammern|platform/b.h|#include <platform/a.h>|a and b include each other")

function(schreiben wurzel datei)
    file(WRITE ${wurzel}/${datei} "")
    foreach(zeile IN LISTS ARGN)
        file(APPEND ${wurzel}/${datei} "${zeile}\n")
    endforeach()
endfunction()

# Two screens, the registry's table that may include both, and a part a including part b.
function(sauberer_baum wurzel)
    file(REMOVE_RECURSE ${wurzel})
    foreach(schirm fac fae)
        schreiben(${wurzel} setup/${schirm}.h "static constexpr Schirm id = Schirm::${schirm};")
        schreiben(${wurzel} setup/${schirm}.cpp "#include \"setup/${schirm}.h\"")
    endforeach()
    schreiben(${wurzel} schirmliste.cpp "#include \"setup/fac.h\"" "#include \"setup/fae.h\"")
    schreiben(${wurzel} platform/a.h "#include \"platform/b.h\"")
    schreiben(${wurzel} platform/a.cpp "#include \"platform/a.h\"" "#include \"platform/b.h\"")
    schreiben(${wurzel} platform/b.h "")
    schreiben(${wurzel} platform/b.cpp "#include \"platform/b.h\"")
endfunction()

set(falsch)
foreach(fall IN LISTS faelle)
    string(REPLACE "|" ";" teile "${fall}")
    list(GET teile 0 name)
    list(GET teile 1 datei)
    list(GET teile 2 zeile)
    list(GET teile 3 erwartet)
    set(wurzel ${ARBEIT}/fall)
    sauberer_baum(${wurzel})
    if(datei)
        file(APPEND ${wurzel}/${datei} "${zeile}\n")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLEN=${wurzel} -P ${PRUEFUNG}
                    RESULT_VARIABLE ergebnis ERROR_VARIABLE ausgabe OUTPUT_VARIABLE ausgabe)
    if(NOT erwartet AND NOT ergebnis EQUAL 0)
        list(APPEND falsch "${name}: refused\n${ausgabe}")
    elseif(erwartet)
        string(FIND "${ausgabe}" "${erwartet}" stelle)
        if(ergebnis EQUAL 0 OR stelle EQUAL -1 OR NOT ausgabe MATCHES "across the layers")
            list(APPEND falsch "${name}: not refused for \"${erwartet}\"\n${ausgabe}")
        endif()
    endif()
endforeach()

if(falsch)
    list(JOIN falsch "\n" text)
    message(FATAL_ERROR "${text}")
endif()
