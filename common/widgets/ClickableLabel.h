#pragma once

#include <QLabel>

#include <functional>

// A label that acts on a click: launcher tiles, corner icons and the links of the
// help, about and logo windows are all pictures or texts that behave as commands.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// A link text and the picture beside it that behaves as the same link: dark blue at
// rest, orange while the mouse is held on either, dark blue again on release and at the
// start of the action.
void MakeLink(ClickableLabel *text, ClickableLabel *picture, std::function<void()> action);

// The link font shared by the help, about and logo windows.
QFont LinkFont();

// Fills a window's background with a vertical gradient from top to bottom colour.
void SetVerticalGradient(QWidget *window, const QColor &top, const QColor &bottom);

// Shows a picture from the resources scaled to the label's size.
void SetPicture(QLabel *label, const QString &resource);
