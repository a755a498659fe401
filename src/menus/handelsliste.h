#pragma once
// The trade screen's list of existing states.

#include "state/module1.h"

#include <QStringList>

namespace tessaron {

// Names of countries 1..benannteLaender in order, each name once (under its first country), leaving
// out every country that carries the current player's state name.
QStringList vorhandeneStaaten(const Module1& m);

} // namespace tessaron
