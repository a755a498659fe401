# SPDX-License-Identifier: GPL-3.0-or-later
# The toolkit layer knows no screen and no part of the game but its state, and the program's
# entry knows no screen: both reach screens by id through the registry.
# Run by CTest: cmake -DQUELLEN=<src folder> -P schichten.cmake
file(GLOB dateien ${QUELLEN}/platform/*.h ${QUELLEN}/platform/*.cpp ${QUELLEN}/main.cpp)
set(fehler)
foreach(datei IN LISTS dateien)
    file(STRINGS ${datei} zeilen REGEX "^#include \"(setup|worldmap|strategy|menus|turn)/")
    foreach(zeile IN LISTS zeilen)
        file(RELATIVE_PATH name ${QUELLEN} ${datei})
        list(APPEND fehler "src/${name}: ${zeile}")
    endforeach()
endforeach()
if(fehler)
    list(JOIN fehler "\n" text)
    message(FATAL_ERROR "includes across the layers:\n${text}")
endif()
