#pragma once

#include "common/widgets/FixedDialog.h"
#include "common/export/GridContent.h"
#include "common/export/StringGridExport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ClickableLabel;
class QLabel;
class QTableWidget;
class StatusHints;
class TfrmEsporta;

// What makes a window a member of the grid and export family. The fill says which
// records, through the row builder the family makes from the columns; a window that
// does not fill on show fills by its own command through refill.
struct EsportaMember {
    QString objectName;
    QString caption;
    QString fileName;  // in the program folder
    QString sheetName;
    QString helpTitle;
    QString helpText;
    QList<EsportaColumn> columns;
    std::function<GridContent(const GridRowBuilder &rowOf)> fill;
    QString startStatus = QStringLiteral("Esportazione archivio in Microsoft Excel.");
    QSize size{862, 560};
    bool fillOnShow = true;
    // The member's own controls, added once the family's are made (addCommand puts a
    // command after the family's three, addBandControl any other control there).
    std::function<void(TfrmEsporta &window)> extraControls = {};
};

// The grid and export window: the member's records in a grid, one row each, numbered
// in "N.", which the user may edit in the columns that allow it and then write to the
// member's spreadsheet file. Edits change the grid and the export, never an archive.
class TfrmEsporta : public FixedDialog
{
    Q_OBJECT
public:
    TfrmEsporta(QWidget *owner, EsportaMember member);

    // The grid column of a member column by its name ("colNum" is column 0); -1 if none.
    int columnIndex(const QString &name) const;
    QString exportPath() const;

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    // Fills the grid again from the member's fill, replacing what it holds.
    void refill();
    // A picture command in the command band, after the ones already there, with its hint.
    ClickableLabel *addCommand(const QString &name, const QString &picture, const QString &hint,
                               std::function<void()> action);
    // A hint in panInfo for a control of the member's own (empty: clears it).
    void addHint(QWidget *control, const QString &hint);
    // A control of the member's own (a caption, a field) put in the command band after
    // what is there, gap pixels further on, centred in the band's height, with its hint.
    void addBandControl(QWidget *control, const QString &hint, int gap = 0);

    QTableWidget *grdRecords;
    ClickableLabel *cmdEsporta;
    ClickableLabel *cmdGuida;
    ClickableLabel *cmdEsci;
    QLabel *panInfo;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showContent(const GridContent &content);
    QList<QStringList> gridRows() const;

    EsportaMember member;
    StatusHints *hints = nullptr;
    QWidget *commandParent = nullptr;
    int nextCommandX = 8;
    bool filled = false;
    bool gridComplete = true;
};
