# SPDX-License-Identifier: GPL-3.0-or-later
# The toolkit layer knows no screen and no part of the game but its state, and the program's
# entry knows no screen: both reach screens by id through the registry. No file includes a
# screen's header but the screen's own source and the registry's table, so no screen leans
# on another.
# Run by CTest: cmake -DQUELLEN=<src folder> -P schichten.cmake
set(fehler)
function(verbieten datei muster)
    file(STRINGS ${datei} zeilen REGEX "${muster}")
    foreach(zeile IN LISTS zeilen)
        file(RELATIVE_PATH name ${QUELLEN} ${datei})
        list(APPEND fehler "src/${name}: ${zeile}")
    endforeach()
    set(fehler ${fehler} PARENT_SCOPE)
endfunction()

file(GLOB dateien ${QUELLEN}/platform/*.h ${QUELLEN}/platform/*.cpp ${QUELLEN}/main.cpp)
foreach(datei IN LISTS dateien)
    verbieten(${datei} "^#include \"(setup|worldmap|strategy|menus|turn)/")
endforeach()

# A screen's header is the one that names the screen's id.
file(GLOB_RECURSE koepfe RELATIVE ${QUELLEN} ${QUELLEN}/*.h)
set(schirmkoepfe)
foreach(kopf IN LISTS koepfe)
    file(STRINGS ${QUELLEN}/${kopf} idzeile REGEX "static constexpr Schirm id")
    if(idzeile)
        list(APPEND schirmkoepfe ${kopf})
    endif()
endforeach()
if(NOT schirmkoepfe)
    message(FATAL_ERROR "no screen header found under ${QUELLEN}")
endif()
file(GLOB_RECURSE alle RELATIVE ${QUELLEN} ${QUELLEN}/*.h ${QUELLEN}/*.cpp)
foreach(datei IN LISTS alle)
    if(datei STREQUAL "schirmliste.cpp")
        continue()
    endif()
    string(REGEX REPLACE "\\.(h|cpp)$" ".h" eigenerkopf ${datei})
    foreach(kopf IN LISTS schirmkoepfe)
        if(NOT kopf STREQUAL eigenerkopf)
            string(REPLACE "." "\\." muster ${kopf})
            verbieten(${QUELLEN}/${datei} "^#include \"${muster}\"")
        endif()
    endforeach()
endforeach()

if(fehler)
    list(JOIN fehler "\n" text)
    message(FATAL_ERROR "includes across the layers:\n${text}")
endif()
