#!/usr/bin/python3
"""Launch to the title window: times the game and a minimal Qt Widgets program (an 800 x 600
frameless window with one label, bench/startzeit/leer.cpp) from process start until their
window is mapped on an X display, alternating the two, and prints both medians and the ratio.

    Xvfb :95 -screen 0 1280x1024x24 -noreset &
    /usr/bin/python3 bench/startzeit.py :95 31 [build]

Needs python3-xlib. Start Xvfb with -noreset: without it the server resets whenever its last
client leaves, and the next connection can be refused. On a busy machine take many runs;
only the medians mean anything."""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X
from Xlib import display as xdisplay


def gemappt_nach(anzeige, programm):
    """Seconds from starting the program until a window at least 400 pixels wide is mapped."""
    d = xdisplay.Display(anzeige)
    d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    start = time.perf_counter()
    prozess = subprocess.Popen([programm], env=dict(os.environ, DISPLAY=anzeige),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    dauer = None
    try:
        while dauer is None and time.perf_counter() < start + 30:
            if not d.pending_events():
                time.sleep(0.0005)
                continue
            e = d.next_event()
            if e.type == X.MapNotify and e.window.get_geometry().width >= 400:
                dauer = time.perf_counter() - start
    finally:
        prozess.kill()
        prozess.wait()
        d.close()
    if dauer is None:
        sys.exit(f"{programm}: kein Fenster nach 30 s")
    return dauer


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    anzeige, runden = sys.argv[1], int(sys.argv[2])
    build = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else "build")
    spiel = os.path.join(build, "tessaron")
    leer = os.path.join(build, "bench", "startzeit_leer")
    zeiten = {spiel: [], leer: []}
    for _ in range(runden):
        for programm in (spiel, leer):
            zeiten[programm].append(gemappt_nach(anzeige, programm))
    ms, ml = statistics.median(zeiten[spiel]), statistics.median(zeiten[leer])
    print(f"Start bis Fenster (Median aus {runden}): tessaron {ms * 1000:.0f} ms, "
          f"leer {ml * 1000:.0f} ms, Verhaeltnis {ms / ml:.2f}")


if __name__ == "__main__":
    main()
