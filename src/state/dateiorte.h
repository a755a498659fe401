// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game reads its TesGraf/ pictures and writes "map.jpg". Started in a folder that
// holds TesGraf/ (the build folder) it works there; anywhere else it works in the player's
// data folder and leaves the folder it was started from alone.

#include <QImage>
#include <QString>
#include <QStringList>

namespace tessaron {

struct Dateiorte {
    // Full name of "map.jpg"; empty when no folder can be written, so the copy stays in memory.
    QString kartendatei;
    // Folders that may hold TesGraf/, searched in this order for each picture.
    QStringList bildordner;
};

// What the game finds when it starts.
struct Ordnerlage {
    QString startordner;    // the working directory
    QString datenordner;    // the player's data folder, created when missing
    QString installiert;    // the installed data folder
    QString programmordner; // the folder of the executable
};

// $XDG_DATA_HOME/tessaron, or ~/.local/share/tessaron when it is unset or not absolute.
QString datenordnerAus(const QString& xdgDataHome, const QString& heimordner);

Dateiorte dateiorteWaehlen(const Ordnerlage& lage);

// The places the running game uses; before anything sets them, the working directory as is.
const Dateiorte& dateiorte();
void dateiorteSetzen(Dateiorte orte);

// "TesGraf/handelfa.bmp" -> that file in the first folder that holds it whole; when none does,
// its name in the first folder (where it counts as missing).
QString bildpfad(const QString& name, const Dateiorte& orte = dateiorte());

// A regular file that holds a whole picture: a bitmap long enough for every row its header
// announces. Folders, pipes and devices are no pictures, and are never opened.
bool ganzeBilddatei(const QString& pfad);

// The picture in the file, or a null image when the file is not a whole picture.
QImage bildLesen(const QString& pfad);

} // namespace tessaron
