#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

// The status line of a window: moving the mouse over a command writes its hint there,
// and moving it over the window's background (a widget given an empty hint) clears it.
class StatusHints : public QObject
{
    Q_OBJECT
public:
    explicit StatusHints(QLabel *status);

    void add(QWidget *widget, const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *status;
    QHash<QObject *, QString> hints;
};
