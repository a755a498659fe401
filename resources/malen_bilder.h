#pragma once
// The pictures the painter's entry (malen.cpp) writes and checks, one kind per file.

#include <QImage>
#include <QString>

// The title picture (malen_titel.cpp).
QImage maleTitel(int skala);

// The diplomacy screen: a tab strip with tab k marked (0 political, 1 trade, 2 information)
// and the option panels; the built-in pair and the files of TesGraf/.
QImage maleReiterstreifen(int gewaehlt, int skala);
QImage maleVertragspanel(int hoehe, int skala);
QImage maleHandelspanel(int skala);
bool maleDiplomatiebilder(const QString& ordner);
bool pruefeDiplomatiebilder(const QString& ordner);
bool maleTesGraf(const QString& ordner, bool einfach = false);
bool pruefeTesGraf(const QString& ordner);

// The strategic map's tile sheet, 1890 x 60 times skala.
QImage maleKachelbogen(int skala = 1);

// The program's icon at the desktop's sizes, written as "tessaron_<size>.png".
inline constexpr int SymbolGroessen[] = {16, 32, 48, 64, 128, 256};
QImage maleSymbol(int groesse);
bool maleSymbole(const QString& ordner);
