# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built game where an X server and a Wayland compositor are both named, on a desktop
# that calls itself a Wayland session (where Qt on its own tries Wayland first), and reads from
# Qt's messages which window system the game asked for first. Neither can be reached, so the
# game ends there; X11 comes first only if the game's platform list reached Qt in time.
# Run by CTest: cmake -DSPIEL=<game> -P plattformstart.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=XDG_CURRENT_DESKTOP
            --unset=XDG_SESSION_DESKTOP DISPLAY=:64999 WAYLAND_DISPLAY=tessaron-kein-wayland
            XDG_SESSION_TYPE=wayland "${SPIEL}"
    TIMEOUT 120
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE ausgabe)
string(REGEX MATCH "Qt platform plugin \"([a-z-]+)\"" erste "${ausgabe}")
if(NOT CMAKE_MATCH_1 STREQUAL "xcb")
    message(FATAL_ERROR "the game did not ask for X11 first:\n${ausgabe}")
endif()
