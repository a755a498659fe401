#pragma once
// A fresh game for every screen test: its own state, a fixed random seed and a recorder in
// place of the modal message box.

#include "platform/bildschirme.h"
#include "schirmliste.h"
#include "state/module1.h"
#include "state/zufall.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tessaron {

struct Meldung {
    QString titel, text;
};

// Types text key by key, any character (QTest's own typing knows only ASCII).
inline void tastatur(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
        QApplication::sendEvent(w, &los);
    }
}

// A double-click on a list row as the system delivers it: press, release, double-click,
// release (QTest's own double-click sends the third event alone).
inline void doppelklicken(QListWidget* l, QListWidgetItem* zeile) {
    const QPoint punkt = l->visualItemRect(zeile).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, punkt);
}

struct Spielumgebung : ::testing::Test {
    Module1 m;
    Zufall zufall;
    std::unique_ptr<Bildschirme> b;
    std::vector<Meldung> meldungen;

    void SetUp() override {
        zufall.festeSaat(20261212);
        b = std::make_unique<Bildschirme>(m, zufall, schirmliste());
        b->meldung = [this](QWidget*, const QString& t, const QString& x) {
            meldungen.push_back({t, x});
        };
    }
    void TearDown() override { b.reset(); }

    template <class T> T& schirm() { return b->holen<T>(); }
    template <class T> bool sichtbar() { return b->vorhanden<T>() && b->holen<T>().isVisible(); }
};

} // namespace tessaron
