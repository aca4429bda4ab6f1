#pragma once

#include <QColor>
#include <QObject>

class QLabel;
class QWidget;

// A link text with the picture beside it that behaves as the link: both show the hand
// cursor; holding the mouse button down on either turns the text orange, releasing
// turns it dark blue again, and a release over the pressed control is a click.
class TLinkLabel : public QObject
{
    Q_OBJECT
public:
    static const QColor RestColour;    // dark blue
    static const QColor PressedColour; // orange

    TLinkLabel(QLabel *text, QWidget *picture);

    // Click handlers call this first, as the link must be dark blue when it acts.
    void setRestColour();
    QColor colour() const;

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setColour(const QColor &colour);
    QLabel *text;
};

// The font of every link: Tahoma 14, underlined.
void StyleLinkText(QLabel *text);
