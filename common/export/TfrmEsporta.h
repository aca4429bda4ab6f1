#pragma once

#include "common/widgets/FixedDialog.h"
#include "common/export/StringGridExport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ArchiveFile;
class ClickableLabel;
class QLabel;
class QTableWidget;
class RecordView;

// One of the member's columns: on screen (title, width, whether typing is allowed)
// and in the file (its own title and width).
struct EsportaColumn {
    const char *name;
    QString gridTitle;
    int gridWidth;
    bool readOnly;
    QString exportTitle;
    int exportWidth;
};

// What fills the grid: rowCount rows, the first rows.size() of them with these texts
// (one per member column). Rows beyond those stay empty: a reading failure stops the
// filling there without a message, and complete is false: the export then refuses a
// grid that holds less than the member lists.
struct GridContent {
    int rowCount = 0;
    QList<QStringList> rows;
    bool complete = true;
};

// Every record of an archive in file order, one row each through rowOf.
GridContent ArchiveGridContent(const ArchiveFile &archive,
                               const std::function<QStringList(const RecordView &)> &rowOf);

// What makes a window a member of the grid and export family.
struct EsportaMember {
    QString objectName;
    QString caption;
    QString fileName;  // in the program folder
    QString sheetName;
    QString helpTitle;
    QString helpText;
    QList<EsportaColumn> columns;
    std::function<GridContent()> fill;
    QString startStatus = QStringLiteral("Esportazione archivio in Microsoft Excel.");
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

    QTableWidget *grdRecords;
    ClickableLabel *cmdEsporta;
    ClickableLabel *cmdGuida;
    ClickableLabel *cmdEsci;
    QLabel *panInfo;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillGrid();
    QList<QStringList> gridRows() const;

    EsportaMember member;
    bool filled = false;
    bool gridComplete = true;
};
