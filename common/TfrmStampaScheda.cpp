/*
 * Builds a fixed-size print confirmation dialog for the current card and prints the card through a
 * report template. The CardPrintMember supplies the object name, the template factory, the memo
 * names to fill and an optional callback that reads each value. Open builds the dialog, runs it
 * modally and destroys it on return. Stampa fills every listed memo from the owner window, adds
 * the footer, then prepares and prints; Annulla closes without printing.
 */
#include "common/TfrmStampaScheda.h"

#include "common/ClickableLabel.h"
#include "common/ControlText.h"
#include "common/Modal.h"
#include "common/ReportTemplates.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

// Lines of text sit at x 64, to the right of the 44-pixel pictures at x 12, leaving an 8-pixel
// gap.
QLabel *textLine(QWidget *panel, const QString &text, int y)
{
    auto *line = new QLabel(text, panel);
    line->setFont(PixelFont(QStringLiteral("Verdana"), 12));
    line->setGeometry(64, y, 278, 16);
    return line;
}

QLabel *picture(QWidget *panel, const QString &name, const QString &resource, int y)
{
    auto *image = new QLabel(panel);
    image->setObjectName(name);
    image->setGeometry(12, y, 44, 44);
    SetPicture(image, resource);
    return image;
}

} // namespace

// repDocumento is built from the parameter rather than the member copy, so it does not depend on
// the order in which fields are initialized; without a factory a default template is used.
TfrmStampaScheda::TfrmStampaScheda(QWidget *owner, const CardPrintMember &printMember)
    : FixedDialog(owner, QStringLiteral(" Stampa scheda"), QSize(364, 287), Placement::CentredOnOwner),
      repDocumento(printMember.makeTemplate ? printMember.makeTemplate() : report::ReportTemplate()),
      member(printMember)
{
    setObjectName(member.objectName);
    SetVerticalGradient(this, QColor(0x74, 0x94, 0xB3), Qt::white);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panStampa"));
    panel->setGeometry(8, 8, 348, 196);
    panel->setAutoFillBackground(true);
    // A plain QWidget paints its Window colour only with autoFillBackground set, which gives a
    // white panel over the gradient.
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    auto *titolo = new QLabel(QStringLiteral("Stampa scheda corrente"), panel);
    titolo->setObjectName(QStringLiteral("lblTitolo"));
    titolo->setFont(PixelFont(QStringLiteral("Verdana"), 16, true));
    titolo->setStyleSheet(QStringLiteral("color: #A52A2A;"));
    titolo->setGeometry(0, 8, 348, 24);
    titolo->setAlignment(Qt::AlignCenter);

    picture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/emblem.svg"), 42);
    textLine(panel, QStringLiteral("Questa operazione provvederà a"), 40);
    textLine(panel, QStringLiteral("stampare la scheda corrente su carta"), 56);
    textLine(panel, QStringLiteral("con i dati immessi nei campi di testo."), 72);

    auto *bar = new QLabel(panel);
    bar->setObjectName(QStringLiteral("shpSeparatore"));
    bar->setGeometry(12, 98, 324, 4);
    bar->setStyleSheet(QStringLiteral("background: #708090;"));

    picture(panel, QStringLiteral("imgStampante"), QStringLiteral(":/pictures/printer.svg"), 116);
    textLine(panel, QStringLiteral("Premere il pulsante Stampa per"), 110);
    textLine(panel, QStringLiteral("dare avvio alla stampa oppure"), 126);
    textLine(panel, QStringLiteral("premere Annulla per annullare"), 142);
    textLine(panel, QStringLiteral("l'operazione."), 158);

    // Annulla comes first in the tab order; neither button is pressed by Enter or Esc.
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(24, 232, 137, 28);
    btnStampa = new QPushButton(QStringLiteral("Stampa"), this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    btnStampa->setGeometry(203, 232, 137, 28);
    for (QPushButton *button : {btnAnnulla, btnStampa}) {
        button->setFont(PixelFont(QStringLiteral("Verdana"), 12));
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(btnAnnulla, btnStampa);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaScheda::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaScheda::btnStampaClick);
}

void TfrmStampaScheda::Open(QWidget *owner, const CardPrintMember &member)
{
    // The dialog lives until Open returns, after the modal run ends.
    auto dialog = std::make_unique<TfrmStampaScheda>(owner, member);
    ExecModal(*dialog);
}

void TfrmStampaScheda::btnStampaClick()
{
    // Values are read from the owner window, the parent of this dialog, not from the dialog
    // itself.
    const QWidget *window = parentWidget();
    repDocumento.setFirstPageOrientation(QPageLayout::Portrait);
    for (const QString &memo : member.valueMemos) {
        // Each memo name also serves as the control name looked up by ControlText when there is no
        // valueOf callback.
        const QString value = member.valueOf ? member.valueOf(window, memo) : ControlText(window, memo);
        repDocumento.setMemoText(memo, value);
    }
    // This is set after the listed memos, so a listed txtCalce would be overwritten by the footer.
    repDocumento.setMemoText(QStringLiteral("txtCalce"), CardFooterText());
    repDocumento.prepare();
    // A printer that would not start has been reported; the dialog stays for another try.
    if (repDocumento.print(this) != report::PrintOutcome::Failed)
        closeByButton(QDialog::Accepted);
}

void TfrmStampaScheda::btnAnnullaClick()
{
    closeByButton();
}
