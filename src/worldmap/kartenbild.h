#pragma once
// The map screen's drawing surface: an 800 x 600 picture whose pixels hold palette numbers.
// The generator, the country pick and the setup screen draw here; the screen only paints it.

#include "state/sechseckgitter.h"

#include <QImage>

#include <vector>

namespace tessaron {

constexpr int bildbreite = 800;
constexpr int bildhoehe = 600;
// The frame around the map area, both corners on the line.
constexpr int rahmenlinks = 1;
constexpr int rahmenoben = 1;
constexpr int rahmenrechts = 416;
constexpr int rahmenunten = 261;

constexpr int schwarz = 0;
constexpr int blau = 1;
constexpr int weiss = 15;

// Left pixel column of a cell's 4 x 4 block; its top pixel row is 4y - 4.
constexpr int zellenspalte(int x, int y) {
    return zellenlinks(kartenbildmass, {x, y});
}

// A black 800 x 600 surface with the game palette as colour table.
QImage neuesKartenbild();
void kartenbildLeeren(QImage& bild);
void zelleZeichnen(QImage& bild, int x, int y, int farbe);
// Outline of the frame only; the inside stays as it is.
void rahmenZeichnen(QImage& bild, int farbe);
// Outline in one colour, inside filled with another (a solid box).
void kastenZeichnen(QImage& bild, int rand, int fuellung);
// Palette number of a pixel, -1 outside the picture.
int bildpunkt(const QImage& bild, int px, int py);
// Fills the 4-connected region around (px, py) that is bounded by pixels of randfarbe.
void flutfuellen(QImage& bild, int px, int py, int farbe, int randfarbe);
// The same with the caller's scratch for the visited marks, kept across fills so that the
// generator does not allocate a picture-sized buffer for each of its many fills.
void flutfuellen(QImage& bild, int px, int py, int farbe, int randfarbe,
                 std::vector<uchar>& marken);

} // namespace tessaron
