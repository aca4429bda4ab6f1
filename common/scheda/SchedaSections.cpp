/*
 * Builds a card's sections as pages of one stacked widget, each with a tab made of a red and a
 * blue picture at the same place. The panel, red and blue lists are filled in step, so one index
 * names a section in all three and show() can turn the page and swap the pictures. A blue
 * picture's click reports its index to the caller; sectionOf walks parents to map a widget back to
 * its page.
 */
#include "common/scheda/SchedaSections.h"

#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WindowLook.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

const QSize tab(156, 26);
constexpr int tabGap = 4;

ClickableLabel *makeTabPicture(QWidget *card, const QString &name, const QString &resource, const QRect &place)
{
    auto *picture = new ClickableLabel(card);
    picture->setObjectName(name);
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setGeometry(place);
    SetPicture(picture, resource);
    return picture;
}

} // namespace

SchedaSections::SchedaSections(QWidget *card, const QList<SchedaSection> &sections, const QRect &area,
                               const Hint &hint, const std::function<void(int section)> &clicked)
    : panels(new QStackedWidget(card))
{
    panels->setObjectName(QStringLiteral("panSezioni"));
    panels->setGeometry(area);
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const SchedaSection &section = sections.at(i);
        auto *panel = new QWidget;
        panel->setObjectName(QStringLiteral("pan") + section.name);
        panel->setAttribute(Qt::WA_StyledBackground);
        panel->setStyleSheet(QStringLiteral("#%1 { background: %2; }").arg(panel->objectName(), section.background.name()));
        panels->addWidget(panel);
        hint(panel, QString());

        // Tabs step 160 pixels (156 wide plus the 4 gap) from the area's left edge plus 1,
        // standing 26 pixels above the area: the third tab (i = 2) starts at area.x() + 321.
        const QRect place(QPoint(area.x() + 1 + int(i) * (tab.width() + tabGap), area.y() - tab.height()), tab);
        red.append(makeTabPicture(card, QStringLiteral("red") + section.name, section.pictures + QStringLiteral("_red.svg"),
                                  place));
        ClickableLabel *picture = makeTabPicture(card, QStringLiteral("blu") + section.name,
                                                 section.pictures + QStringLiteral("_blu.svg"), place);
        picture->setCursor(Qt::PointingHandCursor);
        hint(picture, section.hint);
        // The lambda holds copies of clicked and the index; with the picture as context, the
        // connection goes when the picture does.
        QObject::connect(picture, &ClickableLabel::clicked, picture, [clicked, i] { clicked(int(i)); });
        blue.append(picture);
    }
    show(0);
}

void SchedaSections::show(int section)
{
    panels->setCurrentIndex(section);
    // The index runs over both picture lists together; a section outside the list leaves every red
    // picture hidden and every blue one shown.
    for (qsizetype i = 0; i < blue.size(); ++i) {
        red.at(i)->setVisible(i == section);
        blue.at(i)->setVisible(i != section);
    }
}

int SchedaSections::sectionOf(const QWidget *widget) const
{
    // Climbs from widget to the ancestor whose parent is the stack, which is the section's page;
    // reaching the stack itself or a widget without a parent gives -1.
    for (; widget && widget != panels; widget = widget->parentWidget()) {
        if (widget->parentWidget() == panels)
            return panels->indexOf(const_cast<QWidget *>(widget));
    }
    return -1;
}

QWidget *MakeSchedaDecoration(QWidget *panel, const SchedaDecoration &entry)
{
    // A picture replaces the rectangle entirely, so fill, stroke and text are not used then.
    if (!entry.picture.isEmpty())
        return MakePicture(panel, entry.name, entry.picture, entry.geometry);
    auto *shape = new QLabel(entry.text, panel);
    shape->setObjectName(entry.name);
    shape->setGeometry(entry.geometry);
    shape->setAlignment(Qt::AlignCenter);
    shape->setFont(PixelFont(QStringLiteral("Verdana"), 12));
    // A stroke colour left unset draws no border.
    const QString stroke =
        entry.stroke.isValid() ? QStringLiteral("1px solid ") + entry.stroke.name() : QStringLiteral("none");
    shape->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: %3; color: white; }").arg(entry.name, entry.fill.name(), stroke));
    return shape;
}
