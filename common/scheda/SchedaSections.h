#pragma once

#include "common/scheda/SchedaMember.h"

#include <QList>
#include <QRect>

#include <functional>

class QStackedWidget;
class QWidget;

// The sections of a card shown one at a time: their panels stacked at one place
// ("panSezioni") and above it a row of tabs, each a pair of pictures at one place, the red
// one shown for the visible section, the blue one (a hand cursor, its hint, a click) for
// each other.
class SchedaSections
{
public:
    using Hint = std::function<void(QWidget *widget, const QString &hint)>;

    // Makes the panels ("pan" + name) and the pictures ("blu", "red" + name) in card; a
    // click on a blue picture calls clicked with its section. The first section is shown.
    SchedaSections(QWidget *card, const QList<SchedaSection> &sections, const QRect &area, const Hint &hint,
                   const std::function<void(int section)> &clicked);

    void show(int section);
    // The section whose panel holds widget; -1 for a widget outside the sections.
    int sectionOf(const QWidget *widget) const;

private:
    QStackedWidget *panels;
    QList<QWidget *> blue;
    QList<QWidget *> red;
};

// Draws a decoration of the card in its panel, behind what is made after it.
QWidget *MakeSchedaDecoration(QWidget *panel, const SchedaDecoration &entry);
