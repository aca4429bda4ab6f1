/*
 * Checks a window's layout against tables: captions beside their fields, rows of controls, and
 * stacks of controls. CaptionMismatch and StackMismatch, like RowsMismatch, stop at the first
 * fault and return its description, or an empty text when all holds; CaptionsMismatch runs
 * CaptionMismatch per entry and joins every fault. Caption positions are compared in their shared
 * panel's coordinates. Rows and stacks are compared in window coordinates, so controls in
 * different nested panels can be set against each other.
 */
#include "tests/support/FormTable.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRect>
#include <QWidget>

namespace {

// Captions stand this close to their field: the same left edge above it, or a short gap
// left of it.
constexpr int nearGap = 12;

// Maps the widget's origin into the window's coordinates, keeping its size.
QRect placeIn(QWidget *window, QWidget *widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// For example "txtNote at (10, 20) 100 x 22".
QString describe(const QString &name, const QRect &place)
{
    return QStringLiteral("%1 at (%2, %3) %4 x %5")
        .arg(name)
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

} // namespace

QString CaptionMismatch(QWidget *window, const QString &control, const QString &caption)
{
    auto *field = window->findChild<QWidget *>(control);
    if (!field)
        return QStringLiteral("no control %1").arg(control);
    // For a button only the text counts; its position is not checked.
    if (auto *button = qobject_cast<QAbstractButton *>(field)) {
        if (button->text() != caption)
            return QStringLiteral("%1 reads \"%2\", expected \"%3\"").arg(control, button->text(), caption);
        return {};
    }
    // Drops the first three characters of any prefix: "txtNote" gives "lblNote".
    const QString name = QStringLiteral("lbl") + control.mid(3);
    // A window's own label may share the name (lblPosizione): the caption is the one in the
    // field's panel.
    QLabel *label = nullptr;
    // The search is recursive: the first label found is kept unless a later one shares the field's
    // parent, which then wins; if none does, the panel check below fails.
    for (QLabel *candidate : window->findChildren<QLabel *>(name)) {
        if (!label || candidate->parentWidget() == field->parentWidget())
            label = candidate;
    }
    if (!label)
        return QStringLiteral("%1 has no caption %2").arg(control, name);
    if (label->text() != caption)
        return QStringLiteral("%1 of %2 reads \"%3\", expected \"%4\"").arg(name, control, label->text(), caption);
    if (label->parentWidget() != field->parentWidget())
        return QStringLiteral("%1 stands in another panel than %2").arg(name, control);
    // Both geometries are relative to the same parent, which the check above ensures.
    const QRect at = label->geometry();
    const QRect place = field->geometry();
    // Above: left edges within 2 px and a gap of at most 12, e.g. label bottom 19 and field top 24
    // give a gap of 5.
    const bool above = qAbs(at.left() - place.left()) <= 2 && at.bottom() < place.top()
                       && place.top() - at.bottom() <= nearGap;
    const int middle = at.center().y();
    // Left: the label ends before the field, at most 12 px away, and its vertical centre lies
    // within the field's top and bottom.
    const bool left = at.right() < place.left() && place.left() - at.right() <= nearGap
                      && middle >= place.top() && middle <= place.bottom();
    if (!above && !left)
        return QStringLiteral("%1 is not by its field: %2, %3").arg(name, describe(name, at), describe(control, place));
    return {};
}

// Control names are read as Latin-1, captions as UTF-8; the result is empty only when every row
// matches.
QString CaptionsMismatch(QWidget *window, const QList<Captioned> &table)
{
    QStringList wrong;
    for (const Captioned &row : table) {
        const QString mismatch =
            CaptionMismatch(window, QString::fromLatin1(row.control), QString::fromUtf8(row.caption));
        if (!mismatch.isEmpty())
            wrong << mismatch;
    }
    return wrong.join(QLatin1Char('\n'));
}

QString RowsMismatch(QWidget *window, const QList<FormRow> &rows)
{
    // Starts at -1 so the first row's controls, at any top of 0 or more, pass the check against a
    // previous row.
    int previousBottom = -1;
    QString previous;
    for (const FormRow &row : rows) {
        int bottom = -1;
        QRect before;
        QString beforeName;
        for (int i = 0; i < row.controls.size(); ++i) {
            const QString &name = row.controls[i];
            auto *widget = window->findChild<QWidget *>(name);
            if (!widget)
                return QStringLiteral("no control %1").arg(name);
            const QRect place = placeIn(window, widget);
            // Only the first widths.size() controls are checked; an empty widths list checks none.
            if (i < row.widths.size() && place.width() != row.widths[i])
                return QStringLiteral("%1 is %2 wide, expected %3").arg(name).arg(place.width()).arg(row.widths[i]);
            // Every control must start below the lowest bottom of the whole previous row, not only
            // its first control.
            if (place.top() <= previousBottom)
                return QStringLiteral("%1 does not stand below the row of %2: %3")
                    .arg(name, previous, describe(name, place));
            if (i > 0) {
                if (place.top() != before.top())
                    return QStringLiteral("%1 is not in the row of %2: %3, %4")
                        .arg(name, beforeName, describe(name, place), describe(beforeName, before));
                // QRect::right() is left + width - 1, so a control starting right where the
                // previous one ends passes; any overlap fails.
                if (place.left() <= before.right())
                    return QStringLiteral("%1 does not follow %2 left to right: %3, %4")
                        .arg(name, beforeName, describe(name, place), describe(beforeName, before));
            }
            before = place;
            beforeName = name;
            bottom = qMax(bottom, place.bottom());
        }
        previousBottom = bottom;
        // The previous row is named by its first control; an empty row gives an empty name.
        previous = row.controls.value(0);
    }
    return {};
}

QString StackMismatch(QWidget *window, const QStringList &controls)
{
    QRect before;
    for (int i = 0; i < controls.size(); ++i) {
        auto *widget = window->findChild<QWidget *>(controls[i]);
        if (!widget)
            return QStringLiteral("no control %1").arg(controls[i]);
        const QRect place = placeIn(window, widget);
        // Same left edge as the control before, and a top strictly below its bottom, so stacked
        // controls may not overlap.
        if (i > 0 && (place.left() != before.left() || place.top() <= before.bottom()))
            return QStringLiteral("%1 is not under %2: %3, %4")
                .arg(controls[i], controls[i - 1], describe(controls[i], place), describe(controls[i - 1], before));
        before = place;
    }
    return {};
}
