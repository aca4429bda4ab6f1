#pragma once

#include "common/fields/SchedaField.h"

#include <QList>
#include <QRect>

// Where things stand on an archive window's card.

// Fields stand in rows 48 pixels apart, each 24 high with its caption above it.
QRect CardCell(int row, int x, int width);

// A picture button beside a field: the first just after it, the next ones after that.
QRect ButtonBeside(const QRect &field, int nth = 0);

// The place a field table gives a control; empty when it has none.
QRect PlaceOf(const QList<SchedaField> &fields, const QString &control);
