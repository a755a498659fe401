#!/usr/bin/python3
"""The way into the strategic map against the launch: alternately times the game from
process start until its title window is mapped, and the last "Weiter..." of the unit
purchase until the map's first paint has reached the window (bench/ladezeit/fahrt.cpp plays
one player through the setup on the same display), and prints both medians and the ratio.

    Xvfb :95 -screen 0 1280x1024x24 -noreset &
    /usr/bin/python3 bench/ladezeit.py :95 21 [build]

With the accessibility bridge on, run it inside a session bus with the bridge's bus:

    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- sh -c \\
        '/usr/libexec/at-spi-bus-launcher --launch-immediately & /usr/bin/python3 bench/ladezeit.py :95 21'

Both programs run in the build folder, where the game finds TesGraf/ and writes "map.jpg".
Needs python3-xlib. On a busy machine take many runs; only the medians mean anything."""
import os
import statistics
import subprocess
import sys

from startzeit import gemappt_nach


def ladezeit(anzeige, fahrt):
    """Seconds from the last "Weiter..." to the map on screen, as the driver measured them."""
    ergebnis = subprocess.run([fahrt], env=dict(os.environ, DISPLAY=anzeige), timeout=120,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if ergebnis.returncode != 0:
        sys.exit(f"{fahrt}: Abbruch mit {ergebnis.returncode}")
    return float(ergebnis.stdout.split()[-1]) / 1000


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    anzeige, runden = sys.argv[1], int(sys.argv[2])
    build = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else "build")
    os.chdir(build)
    start, karte = [], []
    for _ in range(runden):
        start.append(gemappt_nach(anzeige, os.path.join(build, "tessaron")))
        karte.append(ladezeit(anzeige, os.path.join(build, "bench", "ladezeit_fahrt")))
    ms, mk = statistics.median(start), statistics.median(karte)
    bruecke = os.environ.get("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") == "1"
    print(f"Median aus {runden}{', Barrierefreiheit an' if bruecke else ''}: "
          f"Start bis Titel {ms * 1000:.0f} ms, letztes \"Weiter...\" bis Karte "
          f"{mk * 1000:.0f} ms, Verhaeltnis {mk / ms:.2f}")


if __name__ == "__main__":
    main()
