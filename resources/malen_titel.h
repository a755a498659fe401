#pragma once
// The title picture's layout and pieces, shared by malen_titel.cpp (the whole picture),
// malen_karte.cpp (the parchment map) and malen_zeichen.cpp (the map's signs).

#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

// Layout of the title screen: it puts its buttons and its status line here, so keep them calm.
constexpr int Breite = 800, Hoehe = 600;
inline const QRectF KnopfLinks(58, 272, 284, 56), KnopfRechts(458, 272, 284, 56);
inline const QRectF Band(0, 96, 800, 84), Name(130, 0, 540, 98);
inline const QPointF Kompass(400, 446);

// True if nothing important may be drawn at p (with a margin of rand).
bool ruhig(QPointF p, double rand = 0);

QImage pergament(int skala);
void maleKarte(QImage& bild, const QImage& grund, int skala);

void maleBerg(QPainter& p, QPointF m, double h, bool gespiegelt);
void maleHuegel(QPainter& p, QPointF m);
void maleBaum(QPainter& p, QPointF m);
void maleStadt(QPainter& p, QPointF m);
void maleSchiff(QPainter& p, QPointF ort, double s, bool gespiegelt);
void maleKompass(QPainter& p, QPointF m);
