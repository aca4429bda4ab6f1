#pragma once

#include "common/lists/ResultLines.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;
class ResultLinesModel;
class WideLineDelegate;

// The result page: two instruction lines, the find field with Trova, and the list of
// result lines kept in the order of result lists. A search dialog, a list window or a
// full-screen summary is made of it; it lays its controls out over whatever size the
// window gives it.
class ResultPage : public QWidget
{
    Q_OBJECT
public:
    // What Enter does in txtTrova: move to Trova (the search and list windows), or
    // nothing at all (the fee summary).
    enum class FindEnter { MovesToTrova, Nothing };
    explicit ResultPage(QWidget *parent, FindEnter enter = FindEnter::MovesToTrova);

    void btnTrovaClick();

    // The list shows exactly these lines, sorted.
    void showLines(LineList lines);
    void clearLines();
    const LineList &lines() const; // as they stand in the list
    int currentRow() const; // -1 when none
    QString selectedLine() const; // null when no line is selected
    // Each showing of the window: no remembered key, no selection, an empty find field.
    void resetFind();

    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    QListView *lstRecords;

signals:
    // A double click anywhere on the list, a line selected or not.
    void lstRecordsDblClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectRow(int row);

    ResultLinesModel *model;
    WideLineDelegate *delegate;
    QString rememberedKey;
};
