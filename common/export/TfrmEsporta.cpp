/*
 * Builds the grid and export window from an EsportaMember. The constructor lays out the white top
 * and bottom bands, the status label with its hints, the three commands and a grid with one number
 * column plus one per member column, then lets the member add its own controls. The first show
 * fills the grid through the member's fill and showContent, which also records whether that
 * content was complete. Exporting commits any open cell editor, reads every cell's text except the
 * number column, and writes them to the member's file in the program folder. Export is refused
 * when the last fill was incomplete.
 */
#include "common/export/TfrmEsporta.h"

#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Messages.h"
#include "common/platform/Misc.h"
#include "common/platform/ProgramFolder.h"
#include "common/widgets/StatusHints.h"
#include "common/help/TfrmGuida.h"
#include "common/widgets/WindowLook.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// Height of the top band that holds the commands: the grid starts 8 pixels below it, and band
// controls are centred in it.
constexpr int BandHeight = 64;
constexpr int StatusHeight = 38; // from the status text's top to the window's bottom

const QString FirstQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString OpenQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString FailureMessage = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");
const QString IncompleteMessage = QStringLiteral(
    "Attenzione: il sistema non ha permesso di leggere tutte le schede in archivio, pertanto i dati non sono "
    "stati esportati.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma, quindi "
    "chiudere e riaprire questa finestra.");

// The grid of the window. A cell still being typed in when a command is clicked (the
// commands take no focus, so its editor stays open) is part of what the user sees:
// it is committed before the grid is read.
class ExportGrid : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    // Does nothing unless an editor is open. The editor is taken as the widget shown at the
    // current cell, and its text is written into that cell's item before it closes, so gridRows
    // reads the item's text.
    void commitOpenEditor()
    {
        if (state() != QAbstractItemView::EditingState)
            return;
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

// Every grid cell is made here. A read-only cell loses only its editable flag, so it keeps the
// item's other default flags.
QTableWidgetItem *Cell(const QString &text, bool readOnly)
{
    auto *item = new QTableWidgetItem(text);
    if (readOnly)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

// FixedDialog takes its caption and size from row before row is moved into member, so every later
// use goes through member.
TfrmEsporta::TfrmEsporta(QWidget *owner, EsportaMember row)
    : FixedDialog(owner, row.caption, row.size), member(std::move(row))
{
    const int width = member.size.width();
    const int height = member.size.height();
    // With the default 862 by 560 size, the status text starts at y 522, 38 pixels above the
    // bottom.
    const int statusTop = height - StatusHeight;
    setObjectName(member.objectName);
    SetVerticalGradient(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    auto *panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(0, 0, width, height);

    const QColor bandColour(Qt::white);
    QWidget *shpBandaAlta = MakeRectangle(panContainer, QStringLiteral("shpBandaAlta"),
                                          QRect(0, 0, width, BandHeight), bandColour);
    // The lower band starts 6 pixels above the status text and runs to the bottom: at height 560
    // it starts at 516 and is 44 high.
    QWidget *shpBandaBassa = MakeRectangle(panContainer, QStringLiteral("shpBandaBassa"),
                                           QRect(0, statusTop - 6, width, height - statusTop + 6),
                                           bandColour);

    panInfo = new QLabel(member.startStatus, panContainer);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setGeometry(12, statusTop, width - 24, height - statusTop - 6);
    panInfo->setFont(PixelFont(QStringLiteral("Tahoma"), 12));
    hints = new StatusHints(panInfo);
    // This must be set before the first addCommand call, which places its picture in
    // commandParent.
    commandParent = panContainer;

    // Each command is 48 pixels wide at nextCommandX and moves it on by 56, so the three stand at
    // x 8, 64 and 120, and the member's own controls follow from 176.
    cmdEsporta = addCommand(QStringLiteral("cmdEsporta"), QStringLiteral(":/pictures/cmd_esporta.svg"),
               QStringLiteral("Esporta l'archivio in formato Microsoft Excel."), [this] { cmdEsportaClick(); });
    cmdGuida = addCommand(QStringLiteral("cmdGuida"), QStringLiteral(":/pictures/cmd_guida.svg"),
               QStringLiteral("Visualizza la pagina della guida sensibile al contesto."), [this] { cmdGuidaClick(); });
    cmdEsci = addCommand(QStringLiteral("cmdEsci"), QStringLiteral(":/pictures/cmd_esci.svg"),
               QStringLiteral("Esci da questo ambiente di lavoro."), [this] { cmdEsciClick(); });

    auto *grid = new ExportGrid(panContainer);
    grdRecords = grid;
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    // The grid fills the space between the bands: at 862 by 560 it is 846 wide and 522 - 64 - 22 =
    // 436 high from y 72, so it ends 8 pixels above the lower band.
    grdRecords->setGeometry(8, BandHeight + 8, width - 16, statusTop - BandHeight - 22);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    // Column 0 holds the row number, so member column c is grid column c + 1 in columnIndex and
    // showContent, and gridRows skips column 0.
    grdRecords->setColumnCount(int(member.columns.size()) + 1);
    grdRecords->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("N.")));
    grdRecords->setColumnWidth(0, 60);
    for (int c = 0; c < member.columns.size(); ++c) {
        const EsportaColumn &column = member.columns.at(c);
        grdRecords->setHorizontalHeaderItem(c + 1, new QTableWidgetItem(column.gridTitle));
        grdRecords->setColumnWidth(c + 1, column.gridWidth);
    }

    // Each background widget is registered with an empty hint, the form that addHint documents as
    // clearing the status text.
    for (QWidget *background : {static_cast<QWidget *>(this), panContainer, shpBandaAlta, shpBandaBassa,
                                static_cast<QWidget *>(grdRecords), grdRecords->viewport()})
        hints->add(background, QString());
    // This runs last, so the member's controls follow the three commands and can use the grid and
    // columnIndex.
    if (member.extraControls)
        member.extraControls(*this);
}

ClickableLabel *TfrmEsporta::addCommand(const QString &name, const QString &picture, const QString &hint,
                                        std::function<void()> action)
{
    ClickableLabel *command = MakeClickablePicture(commandParent, name, picture, QRect(nextCommandX, 8, 48, 48));
    command->setFocusPolicy(Qt::NoFocus);
    command->setCursor(Qt::PointingHandCursor);
    // The action is connected with this window as its context, so it is dropped when the window is
    // destroyed.
    connect(command, &ClickableLabel::clicked, this, std::move(action));
    hints->add(command, hint);
    nextCommandX += 56;
    return command;
}

void TfrmEsporta::addHint(QWidget *control, const QString &hint)
{
    hints->add(control, hint);
}

void TfrmEsporta::addBandControl(QWidget *control, const QString &hint, int gap)
{
    control->setParent(commandParent);
    // The control is centred in the 64-pixel band, so a 20-pixel-high control sits at y 22. With
    // gap 10 after the three commands it starts at x 186, and the next control starts at 186 plus
    // its width plus 8.
    control->move(nextCommandX + gap, (BandHeight - control->height()) / 2);
    control->show();
    hints->add(control, hint);
    nextCommandX += gap + control->width() + 8;
}

int TfrmEsporta::columnIndex(const QString &name) const
{
    // colNum is matched by name only. Member names are compared exactly, and the first match wins.
    if (name == QLatin1String("colNum"))
        return 0;
    for (int c = 0; c < member.columns.size(); ++c) {
        if (name == member.columns.at(c).name)
            return c + 1;
    }
    return -1;
}

QString TfrmEsporta::exportPath() const
{
    // The file name is appended to ProgramFolder() with no separator added between them.
    return ProgramFolder() + member.fileName;
}

void TfrmEsporta::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // Once: a restore from the task bar is a show too, and must keep what was typed.
    if (!filled) {
        filled = true;
        // With fillOnShow false, the grid stays empty until the member calls refill itself.
        if (member.fillOnShow)
            refill();
    }
}

void TfrmEsporta::refill()
{
    const QList<EsportaColumn> &columns = member.columns;
    // The builder binds the member's columns, so the fill only chooses the records. A member
    // without a fill shows a default GridContent.
    const GridRowBuilder rowOf = [&columns](const RecordView &record) { return BuildGridRow(columns, record); };
    showContent(member.fill ? member.fill(rowOf) : GridContent());
}

void TfrmEsporta::showContent(const GridContent &content)
{
    // Kept for cmdEsportaClick, which refuses to export a grid whose filling was cut short.
    gridComplete = content.complete;
    // Setting the count to zero first drops every old item, so no cell from the earlier content
    // survives in the rows the new count keeps.
    grdRecords->setRowCount(0);
    grdRecords->setRowCount(content.rowCount);
    {
        // Every cell set would tell the view that its cell changed, and the view would
        // work out where that cell is shown; over a large archive that is most of the
        // fill. The grid is repainted once when it is filled instead.
        const QSignalBlocker quiet(grdRecords->model());
        for (int r = 0; r < content.rowCount; ++r) {
            // rowCount may exceed the rows supplied. Extra rows get empty cells, and a row that is
            // short of cells gets empty texts through value(c).
            const GridRow *row = r < content.rows.size() ? &content.rows.at(r) : nullptr;
            grdRecords->setItem(r, 0, Cell(row ? QString::number(row->number) : QString(), true));
            for (int c = 0; c < member.columns.size(); ++c) {
                const QString text = row ? row->cells.value(c) : QString();
                grdRecords->setItem(r, c + 1, Cell(text, member.columns.at(c).readOnly));
            }
        }
    }
    // A single repaint, made after the blocker is released, covers every cell whose change signal
    // was blocked.
    grdRecords->viewport()->update();
}

QList<QStringList> TfrmEsporta::gridRows() const
{
    // The open editor is committed first so that text still being typed is exported. This is why a
    // const method still changes the grid.
    static_cast<ExportGrid *>(grdRecords)->commitOpenEditor();
    QList<QStringList> rows;
    rows.reserve(grdRecords->rowCount());
    for (int r = 0; r < grdRecords->rowCount(); ++r) {
        QStringList row;
        // The count starts at 1 because the number column is not exported, which leaves one text
        // per member column in the same order as the ExportColumn list. A cell with no item gives
        // an empty text.
        for (int c = 1; c < grdRecords->columnCount(); ++c) {
            const QTableWidgetItem *item = grdRecords->item(r, c);
            row.append(item ? item->text() : QString());
        }
        rows.append(row);
    }
    return rows;
}

void TfrmEsporta::cmdEsportaClick()
{
    // A grid whose filling was cut short would be written over the last export and
    // announced as the archive exported with success.
    if (!gridComplete) {
        ShowPlain(IncompleteMessage);
        return;
    }
    if (!AskQuestion(FirstQuestion))
        return;
    QList<ExportColumn> columns;
    // The export titles and widths are kept apart from the grid's, so the sheet's columns can
    // differ from those on screen.
    for (const EsportaColumn &column : std::as_const(member.columns))
        columns.append({column.exportTitle, column.exportWidth});
    const QString path = exportPath();
    // Every failure of WriteExportFile gives the same message, and the user is not asked about
    // opening the file.
    if (!WriteExportFile(path, StringGridExport(member.sheetName, columns, gridRows()))) {
        ShowPlain(FailureMessage);
        return;
    }
    if (AskQuestion(OpenQuestion))
        TMisc::Open(path);
}

void TfrmEsporta::cmdGuidaClick()
{
    TfrmGuida::ShowTopic(this, member.helpTitle, member.helpText);
}

void TfrmEsporta::cmdEsciClick()
{
    closeByButton();
}
