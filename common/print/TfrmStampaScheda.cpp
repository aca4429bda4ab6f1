/*
 * Builds the card print dialog and prints a card from the fields of the window that opened it.
 * `CardRowsMember` makes a member whose template is built from label and value rows and whose
 * value memos follow the row order. The constructor builds the template once and lays out a fixed
 * panel. `Stampa` then fills each value memo through `MemoText`, sets the footer, prepares and
 * prints. `Open` builds the dialog, runs it modally, and frees it when it closes.
 */
#include "common/print/TfrmStampaScheda.h"

#include "common/widgets/ClickableLabel.h"
#include "common/print/CardReading.h"
#include "common/platform/Modal.h"
#include "common/print/ReportTemplates.h"
#include "common/widgets/WindowLook.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

CardPrintMember CardRowsMember(const QString &objectName, const QString &reportName, const QString &title,
                               const QList<CardRow> &rows)
{
    CardPrintMember member;
    member.objectName = objectName;
    // The rows are captured by value, so the template can be built later, when the dialog is
    // constructed, even after the caller's list is gone.
    member.makeTemplate = [reportName, title, rows] { return MakeCardTemplate(reportName, title, rows); };
    for (const CardRow &row : rows)
        member.valueMemos.append(row.memo);
    return member;
}

TfrmStampaScheda::TfrmStampaScheda(QWidget *owner, const CardPrintMember &printMember, FieldReader reader)
    : FixedDialog(owner, QStringLiteral(" Stampa scheda"), QSize(364, 287), Placement::CentredOnOwner),
      repDocumento(printMember.makeTemplate ? printMember.makeTemplate() : report::ReportTemplate()),
      member(printMember), read(std::move(reader))
{
    setObjectName(member.objectName);
    SetVerticalGradient(this, QColor(0x74, 0x94, 0xB3), Qt::white);

    QWidget *panel = MakeRectangle(this, QStringLiteral("panStampa"), QRect(8, 8, 348, 196), Qt::white);
    QLabel *titolo = MakeLabel(panel, QStringLiteral("lblTitolo"), QStringLiteral("Stampa scheda corrente"), QPoint(0, 8),
                               PixelFont(QStringLiteral("Verdana"), 16, true), QColor(0xA5, 0x2A, 0x2A));
    // The geometry is set after creation so the label spans the whole 348-pixel panel and the
    // centred title is centred across it.
    titolo->setGeometry(0, 8, 348, 24);
    titolo->setAlignment(Qt::AlignCenter);

    const QFont text = PixelFont(QStringLiteral("Verdana"), 12);
    // Each text line starts at x 64, to the right of the 44-pixel pictures placed at x 12. The
    // lambda captures the font by reference and is used only inside the constructor.
    const auto line = [&](const QString &name, const QString &caption, int y) {
        MakeLabel(panel, name, caption, QPoint(64, y), text);
    };
    MakePicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/emblema.svg"), QRect(12, 42, 44, 44));
    line(QStringLiteral("lblRiga1"), QStringLiteral("Questa operazione provvederà a"), 40);
    line(QStringLiteral("lblRiga2"), QStringLiteral("stampare la scheda corrente su carta"), 56);
    line(QStringLiteral("lblRiga3"), QStringLiteral("con i dati immessi nei campi di testo."), 72);
    MakeRectangle(panel, QStringLiteral("shpSeparatore"), QRect(12, 98, 324, 4), QColor(0x70, 0x80, 0x90));
    MakePicture(panel, QStringLiteral("imgStampante"), QStringLiteral(":/pictures/printer.svg"), QRect(12, 116, 44, 44));
    line(QStringLiteral("lblRiga4"), QStringLiteral("Premere il pulsante Stampa per"), 110);
    line(QStringLiteral("lblRiga5"), QStringLiteral("dare avvio alla stampa oppure"), 126);
    line(QStringLiteral("lblRiga6"), QStringLiteral("premere Annulla per annullare"), 142);
    line(QStringLiteral("lblRiga7"), QStringLiteral("l'operazione."), 158);

    // Annulla comes first in the tab order; neither button is pressed by Enter or Esc.
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(24, 232, 137, 28));
    btnStampa = MakeButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), QRect(203, 232, 137, 28));
    setTabOrder(btnAnnulla, btnStampa);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaScheda::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaScheda::btnStampaClick);
}

void TfrmStampaScheda::Open(QWidget *owner, const CardPrintMember &member, FieldReader read)
{
    auto dialog = std::make_unique<TfrmStampaScheda>(owner, member, std::move(read));
    // The `unique_ptr` frees the dialog when `Open` returns, once `ExecModal` has finished.
    ExecModal(*dialog);
}

void TfrmStampaScheda::btnStampaClick()
{
    // The orientation is set on every press, before the memos are filled and the report prepared.
    repDocumento.setFirstPageOrientation(QPageLayout::Portrait);
    for (const QString &memo : member.valueMemos)
        repDocumento.setMemoText(memo, MemoText(member, read, memo));
    repDocumento.setMemoText(QStringLiteral("txtCalce"), CardFooterText());
    // The report is prepared only after every memo text and the footer are set, so the layout uses
    // the final texts.
    repDocumento.prepare();
    // A printer that would not start has been reported; the dialog stays for another try.
    if (repDocumento.print(this) != report::PrintOutcome::Failed)
        closeByButton(QDialog::Accepted);
}

QString TfrmStampaScheda::MemoText(const CardPrintMember &member, const FieldReader &read, const QString &memo)
{
    // A computed memo wins over a prefix: if a memo is in both tables, only the computed
    // function's text is printed.
    if (const auto computed = member.computed.constFind(memo); computed != member.computed.constEnd())
        return (*computed)(read);
    // A missing prefix gives an empty string. For example, the prefix "Foro: " with the field text
    // "Roma" prints "Foro: Roma", and with no prefix it prints just "Roma".
    return member.prefixes.value(memo) + CardValue(read, memo);
}

// Nothing is filled or printed; the template stays as it was built.
void TfrmStampaScheda::btnAnnullaClick()
{
    closeByButton();
}
