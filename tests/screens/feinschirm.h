#pragma once
// Helpers for the tests that run at either device pixel ratio: the ratio itself, what a widget
// shows in device pixels, and a click between pixels as a fine screen reports it.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

namespace tessaron {

inline int skala() {
    return int(std::lround(qApp->devicePixelRatio()));
}

inline QImage rgb(const QImage& bild) {
    return bild.convertToFormat(QImage::Format_RGB32);
}

// The widget as shown, in device pixels.
inline QImage abbild(QWidget* w, QRect logisch) {
    return rgb(w->grab(logisch).toImage());
}

// A press and release at a point between pixels.
inline void klickBei(QWidget* w, QPointF ort) {
    const QPointF global = w->mapToGlobal(ort);
    QMouseEvent druck(QEvent::MouseButtonPress, ort, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, ort, global, Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QApplication::sendEvent(w, &los);
}

} // namespace tessaron
