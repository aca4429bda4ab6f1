#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The parts the login and change-password windows share: the gradient rectangle with
// the white title box (logo, title picture and two lines of text), the masked fields
// with their yellow highlight.

// Makes the window's panel and gradient rectangle and returns the rectangle, which
// carries the rest of the window's content.
QWidget *BuildPasswordFrame(QWidget *window, QSize rectangleSize, const QString &line1, const QString &line2);

// A masked field with its highlight rectangle just around it, at the given place.
QLineEdit *MakePasswordField(QWidget *parent, const QString &name, const QString &highlightName, const QRect &geometry);

// The hidden label that holds the stored password during a check.
QLabel *MakeMemoryLabel(QWidget *parent);
