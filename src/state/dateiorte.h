// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game reads its TesGraf/ pictures and writes "map.jpg". Started in a folder that
// holds TesGraf/ (the build folder) it works there; anywhere else it works in the player's
// data folder and leaves the folder it was started from alone.

#include <QImage>
#include <QString>
#include <QStringList>

namespace tessaron {

// The name of the file the world map's second copy goes through, in whatever folder is chosen.
inline const QString kartendateiname = QStringLiteral("map.jpg");

struct Dateiorte {
    // Full name of the map file; empty when no folder can be written, so the copy stays in
    // memory.
    QString kartenpfad;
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
// Written out rather than asked of QStandardPaths: Qt 6.4's GenericDataLocation takes a
// relative XDG_DATA_HOME as it stands, against the XDG rule that such a value is ignored, and
// would so put the player's files below whatever folder the game was started from.
QString datenordnerAus(const QString& xdgDataHome, const QString& heimordner);

Dateiorte dateiorteWaehlen(const Ordnerlage& lage);

// The working directory as it is: the map file and TesGraf/ relative to it.
Dateiorte imArbeitsordner();

// "TesGraf/handelfa.bmp" -> that file in the first folder that holds it whole; when none does,
// its name in the first folder (where it counts as missing).
QString bildpfad(const QString& name, const Dateiorte& orte);

// A regular file that holds a whole picture: a bitmap long enough for every row its header
// announces. Folders, pipes and devices are no pictures, and are never opened.
bool ganzeBilddatei(const QString& pfad);

// The picture in the file, or a null image when the file is not a whole picture. The file is
// opened once: checked and decoded from the same handle.
QImage bildLesen(const QString& pfad);

// A picture found for a screen: the one file to read, and the pixel ratio it was painted for.
struct Bildfund {
    QString pfad;
    int faktor = 1;
};

// Where picture `name` ("TesGraf/handelfa.bmp", or a resource) is read from on a screen of
// device pixel ratio dpr: the folder is `bildpfad`'s; in it the finest fitting whole variant
// "name@Nx", the smallest N >= dpr up to 4, else the largest N below it, else the plain file.
Bildfund bildFinden(const QString& name, qreal dpr, const Dateiorte& orte);

// The found picture, carrying its ratio, so its logical size stays the design's; null when the
// file is not a whole picture.
QImage bildLesen(const Bildfund& fund);

} // namespace tessaron
