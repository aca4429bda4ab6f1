#include "common/export/TfrmEsporta.h"

#include "common/export/GridModel.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Messages.h"
#include "common/platform/Misc.h"
#include "common/platform/ProgramFolder.h"
#include "common/widgets/StatusHints.h"
#include "common/widgets/WaitCursor.h"
#include "common/help/TfrmGuida.h"
#include "common/widgets/WindowLook.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableView>

namespace {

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
class ExportGrid : public QTableView
{
public:
    using QTableView::QTableView;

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

} // namespace

TfrmEsporta::TfrmEsporta(QWidget *owner, EsportaMember row)
    : FixedDialog(owner, row.caption, row.size), member(std::move(row))
{
    const int width = member.size.width();
    const int height = member.size.height();
    const int statusTop = height - StatusHeight;
    setObjectName(member.objectName);
    SetVerticalGradient(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    auto *panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(0, 0, width, height);

    const QColor bandColour(Qt::white);
    QWidget *shpBandaAlta = MakeRectangle(panContainer, QStringLiteral("shpBandaAlta"),
                                          QRect(0, 0, width, BandHeight), bandColour);
    QWidget *shpBandaBassa = MakeRectangle(panContainer, QStringLiteral("shpBandaBassa"),
                                           QRect(0, statusTop - 6, width, height - statusTop + 6),
                                           bandColour);

    panInfo = new QLabel(member.startStatus, panContainer);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setGeometry(12, statusTop, width - 24, height - statusTop - 6);
    panInfo->setFont(PixelFont(QStringLiteral("Tahoma"), 12));
    hints = new StatusHints(panInfo);
    commandParent = panContainer;

    cmdEsporta = addCommand(QStringLiteral("cmdEsporta"), QStringLiteral(":/pictures/cmd_esporta.svg"),
               QStringLiteral("Esporta l'archivio in formato Microsoft Excel."), [this] { cmdEsportaClick(); });
    cmdGuida = addCommand(QStringLiteral("cmdGuida"), QStringLiteral(":/pictures/cmd_guida.svg"),
               QStringLiteral("Visualizza la pagina della guida sensibile al contesto."), [this] { cmdGuidaClick(); });
    cmdEsci = addCommand(QStringLiteral("cmdEsci"), QStringLiteral(":/pictures/cmd_esci.svg"),
               QStringLiteral("Esci da questo ambiente di lavoro."), [this] { cmdEsciClick(); });

    auto *grid = new ExportGrid(panContainer);
    grdRecords = grid;
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setGeometry(8, BandHeight + 8, width - 16, statusTop - BandHeight - 22);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    model = new GridModel(member.columns, this);
    grdRecords->setModel(model);
    grdRecords->setColumnWidth(0, 60);
    for (int c = 0; c < member.columns.size(); ++c)
        grdRecords->setColumnWidth(c + 1, member.columns.at(c).gridWidth);

    for (QWidget *background : {static_cast<QWidget *>(this), panContainer, shpBandaAlta, shpBandaBassa,
                                static_cast<QWidget *>(grdRecords), grdRecords->viewport()})
        hints->add(background, QString());
    if (member.extraControls)
        member.extraControls(*this);
}

ClickableLabel *TfrmEsporta::addCommand(const QString &name, const QString &picture, const QString &hint,
                                        std::function<void()> action)
{
    ClickableLabel *command = MakeClickablePicture(commandParent, name, picture, QRect(nextCommandX, 8, 48, 48));
    command->setFocusPolicy(Qt::NoFocus);
    command->setCursor(Qt::PointingHandCursor);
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
    control->move(nextCommandX + gap, (BandHeight - control->height()) / 2);
    control->show();
    hints->add(control, hint);
    nextCommandX += gap + control->width() + 8;
}

int TfrmEsporta::columnIndex(const QString &name) const
{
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
    return ProgramFolder() + member.fileName;
}

void TfrmEsporta::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // Once: a restore from the task bar is a show too, and must keep what was typed.
    if (!filled) {
        filled = true;
        if (member.fillOnShow)
            refill();
    }
}

QString TfrmEsporta::cellText(int row, int column) const
{
    return model->text(row, column);
}

int TfrmEsporta::rowCount() const
{
    return model->rowCount();
}

void TfrmEsporta::refill()
{
    const WaitCursor busy;
    const GridRowBuilder rowOf = RowBuilderOf(member.columns);
    // The view shows the rows from the model as it draws them: nothing per cell here.
    model->setContent(member.fill ? member.fill(rowOf) : GridContent{0, GridRows(rowOf.columns), true});
}

void TfrmEsporta::cmdEsportaClick()
{
    static_cast<ExportGrid *>(grdRecords)->commitOpenEditor();
    // A grid whose filling was cut short would be written over the last export and
    // announced as the archive exported with success.
    if (!model->complete()) {
        ShowPlain(IncompleteMessage);
        return;
    }
    if (!AskQuestion(FirstQuestion))
        return;
    QList<ExportColumn> columns;
    for (const EsportaColumn &column : std::as_const(member.columns))
        columns.append({column.exportTitle, column.exportWidth});
    const QString path = exportPath();
    bool written = false;
    {
        // Straight from the model's rows, with what was typed in its place.
        const WaitCursor busy;
        written = WriteExportFile(path, [&](const ExportSink &sink) {
            return StringGridExport(member.sheetName, columns, model->rowCount(),
                                    [this](qsizetype row, ExportRow &cells) { model->exportRow(row, cells); }, sink);
        });
    }
    if (!written) {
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
