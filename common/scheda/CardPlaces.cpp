/*
 * Gives places on a card: a row's 24-high field cell, 24-pixel buttons 28 apart beside a field,
 * and a control's table place.
 */
#include "common/scheda/CardPlaces.h"

QRect CardCell(int row, int x, int width)
{
    return QRect(x, 30 + 48 * row, width, 24);
}

QRect ButtonBeside(const QRect &field, int nth)
{
    return QRect(field.right() + 7 + 28 * nth, field.y(), 24, 24);
}

QRect PlaceOf(const QList<SchedaField> &fields, const QString &control)
{
    for (const SchedaField &field : fields) {
        if (field.controlName() == control)
            return field.geometry;
    }
    return {};
}
