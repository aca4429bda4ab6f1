/*
 * Builds the widgets that the login and change-password windows share. BuildPasswordFrame lays a
 * full-window panel and a gradient rectangle over the window and returns the rectangle, which the
 * caller fills with its own labels, password fields and buttons. MakePasswordField pairs each
 * masked field with a yellow highlight rectangle.
 */
#include "shell/PasswordLook.h"

#include "common/widgets/ClickableLabel.h"
#include "common/fields/FieldFilters.h"
#include "common/widgets/WindowLook.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QString Verdana = QStringLiteral("Verdana");
}

QWidget *BuildPasswordFrame(QWidget *window, QSize rectangleSize, const QString &line1, const QString &line2)
{
    auto *panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("panContainer"));
    // The panel takes the window's size at the moment of the call, so the window must already have
    // its final size, as TfrmCambiaPassword ensures with MakeFixedWindow.
    panel->setGeometry(0, 0, window->width(), window->height());

    auto *rectangle = new QWidget(panel);
    SetVerticalGradient(rectangle, QColor::fromRgba(0xFFBE9C9C), Qt::white);
    rectangle->setObjectName(QStringLiteral("shpSfondo"));
    rectangle->setGeometry(QRect(QPoint(8, 8), rectangleSize));

    // The title box is 16 pixels narrower than the rectangle, leaving an 8-pixel margin on each
    // side: a 418-wide rectangle gives a 402-wide box.
    QWidget *titleBox = MakeRectangle(rectangle, QStringLiteral("shpTitolo"), QRect(8, 8, rectangleSize.width() - 16, 112),
                                      Qt::white);
    MakePicture(titleBox, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/emblema.svg"), QRect(8, 6, 56, 56));
    MakePicture(titleBox, QStringLiteral("imgTitolo"), QStringLiteral(":/pictures/titolo.svg"), QRect(74, 4, 300, 56));
    MakeLabel(titleBox, QStringLiteral("lblRigo01"), line1, QPoint(10, 70), PixelFont(Verdana, 12));
    MakeLabel(titleBox, QStringLiteral("lblRigo02"), line2, QPoint(10, 88), PixelFont(Verdana, 12));
    return rectangle;
}

QLineEdit *MakePasswordField(QWidget *parent, const QString &name, const QString &highlightName, const QRect &geometry)
{
    // The highlight extends 4 pixels past the field on every side. It is created first because Qt
    // draws later siblings on top, so the field covers its middle.
    QWidget *highlight = MakeRectangle(parent, highlightName, geometry.adjusted(-4, -4, 4, 4), Qt::yellow);
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(geometry);
    field->setEchoMode(QLineEdit::Password);
    field->setFont(PixelFont(Verdana, 14, true));
    InstallHighlight(field, highlight);
    return field;
}

QLabel *MakeMemoryLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblMemory"));
    label->hide();
    return label;
}
