/*
 * Shows a fee summary it is handed, full screen over the query. A header holds the fiscal-code
 * filter, the period and the help picture. A ResultPage holds the find box and the lines, and a
 * footer holds the total and the buttons. The content is moved in at construction and only read
 * afterwards. setVisible fills the page when the window appears and empties it when it hides.
 * resizeEvent places every part from the constants below. Printing takes the page's lines and adds
 * the period and the total.
 */
#include "services/TfrmRiepCosti.h"

#include "common/help/HelpTopics.h"
#include "common/help/TfrmGuida.h"
#include "common/lists/ResultPage.h"
#include "common/platform/Messages.h"
#include "common/print/ReportTemplates.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/FixedDialog.h"
#include "common/widgets/WindowLook.h"
#include "services/ServiceListHelp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Left and right inset of the header, the page and the footer.
constexpr int Margin = 32;
// The page starts this far down; the header uses the part below its 20 px top offset.
constexpr int HeadHeight = 100;
constexpr int FootHeight = 80;
const QColor titleBlue(0x1F, 0x4E, 0x79);
// Shown for the fiscal-code filter when none is in use. Printing reads the label, so the print
// title carries it too.
const QString noFilter = QStringLiteral("- - -");

// A caption and the value beside it, on one line.
QLabel *MakeCaptioned(QWidget *parent, const QString &captionName, const QString &caption, const QString &valueName,
                      const QString &value, QPoint at)
{
    QLabel *left = MakeLabel(parent, captionName, caption, at, PixelFont(QStringLiteral("Verdana"), 14), titleBlue);
    // The value is placed 8 px right of the caption's width, so the caption must already have its
    // size when MakeLabel returns.
    return MakeLabel(parent, valueName, value, QPoint(at.x() + left->width() + 8, at.y()),
                     PixelFont(QStringLiteral("Verdana"), 14, true), Qt::black);
}

} // namespace

TfrmRiepCosti::TfrmRiepCosti(QWidget *owner, RiepCostiContent shown)
    : QDialog(owner), content(std::move(shown))
{
    setObjectName(QStringLiteral("frmRiepCosti"));
    setWindowTitle(QStringLiteral(" Causaria - Riepilogo Compensi"));
    SetVerticalGradient(this, QColor(0x40, 0x8A, 0xB3), Qt::white);
    // Everything stands on a white card over the window's gradient.
    shpSfondo = MakeWhiteCard(this, rect());

    panTesta = new QWidget(this);
    panTesta->setObjectName(QStringLiteral("panTesta"));
    titTipologia = MakeCaptioned(panTesta, QStringLiteral("lblTipologia"), QStringLiteral("C.F. Cliente:"),
                                 QStringLiteral("titTipologia"),
                                 content.fiscalCode.isEmpty() ? noFilter : content.fiscalCode, QPoint(0, 8));
    lblIntervallo = MakeCaptioned(panTesta, QStringLiteral("infIntervallo"), QStringLiteral("Intervallo selezionato:"),
                                  QStringLiteral("lblIntervallo"),
                                  QStringLiteral("Dal   ") + TrimText(content.start) + QStringLiteral("   al   ")
                                      + TrimText(content.end),
                                  QPoint(0, 36));
    imgGuida = MakeClickablePicture(panTesta, QStringLiteral("imgGuida"), QStringLiteral(":/pictures/avvio_guida.svg"),
                                    QRect(0, 8, 29, 28));
    connect(imgGuida, &ClickableLabel::clicked, this, &TfrmRiepCosti::imgGuidaClick);

    page = new ResultPage(this, ResultPage::FindEnter::Nothing);
    // Aliases of the page's own controls; the page keeps ownership.
    txtTrova = page->txtTrova;
    btnTrova = page->btnTrova;
    lstRecords = page->lstRecords;

    panPiede = new QWidget(this);
    panPiede->setObjectName(QStringLiteral("panPiede"));
    // The total is shown exactly as the summary gives it; the euro sign belongs to the caption.
    lblTotCosti = MakeCaptioned(panPiede, QStringLiteral("infTotKmPercorsi"), QStringLiteral("Totale compensi: €"),
                                QStringLiteral("lblTotCosti"), content.summary.total, QPoint(0, 20));
    btnStampa = MakeButton(panPiede, QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"), QRect(0, 12, 200, 41));
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepCosti::btnStampaClick);
    btnEsci = MakeButton(panPiede, QStringLiteral("btnEsci"), QStringLiteral("Esci"), QRect(0, 12, 161, 41));
    connect(btnEsci, &QPushButton::clicked, this, &TfrmRiepCosti::btnEsciClick);

    // Holds the number of filters in use as text and is never shown.
    lblConta = new QLabel(QString::number(content.filtersInUse), this);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();

    // Made full screen last: resizeEvent uses every child without a null check, so they must all
    // exist before the first resize.
    MakeFullScreenWindow(this);
}

TfrmRiepCosti::~TfrmRiepCosti() = default;

void TfrmRiepCosti::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // For a width of 1280, inner is 1216. With a height of 800 the page then spans 620 px, from y
    // 100 to y 720, and the footer starts at y 720, 68 px high.
    const int inner = width() - 2 * Margin;
    shpSfondo->setGeometry(rect().adjusted(12, 12, -12, -12));
    panTesta->setGeometry(Margin, 20, inner, HeadHeight - 20);
    imgGuida->move(inner - imgGuida->width(), 8);
    page->setGeometry(Margin, HeadHeight, inner, height() - HeadHeight - FootHeight);
    panPiede->setGeometry(Margin, height() - FootHeight, inner, FootHeight - 12);
    // "Esci" is right-aligned in the footer, and "Stampa riepilogo" sits 16 px to its left.
    btnEsci->move(inner - btnEsci->width(), 12);
    btnStampa->move(btnEsci->x() - 16 - btnStampa->width(), 12);
}

void TfrmRiepCosti::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    // Only on the change from hidden to shown: the find is reset before the summary's lines are
    // loaded, so the full list appears.
    if (visible && !wasVisible) {
        page->resetFind();
        page->showLines(content.summary.lines);
    }
    QDialog::setVisible(visible);
    if (visible && !wasVisible)
        txtTrova->setFocus(Qt::OtherFocusReason);
    else if (!visible && wasVisible)
        page->clearLines();
}

void TfrmRiepCosti::keyPressEvent(QKeyEvent *event)
{
    // Esc does not close the summary, nor does Enter press a button: only "Esci" and the
    // title bar close it.
    if (!TakeEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}

void TfrmRiepCosti::btnTrovaClick()
{
    // Delegates the search to the page.
    page->btnTrovaClick();
}

void TfrmRiepCosti::btnStampaClick()
{
    // The page's current lines are printed, with the period and the total added below them.
    QStringList lines = page->lines().toStringList();
    if (lines.isEmpty()) {
        // An empty summary is refused before the question is asked.
        ShowWarning(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
        return;
    }
    if (!AskQuestion(QStringLiteral("Si vuole stampare il presente riepilogo?")))
        return;
    lines << QStringLiteral("- - - - - - - - - - - - - - - -")
          << QStringLiteral("INTERVALLO SELEZIONATO:    ") + TrimText(lblIntervallo->text())
          << QStringLiteral("TOTALE COMPENSI:           € ") + TrimText(lblTotCosti->text());
    PrintList(this, QStringLiteral("Riepilogo compensi   -   C.F. Cliente:  ") + TrimText(titTipologia->text()), lines);
}

void TfrmRiepCosti::btnEsciClick()
{
    // Closes with Accepted; the query does not look at the result.
    done(QDialog::Accepted);
}

void TfrmRiepCosti::imgGuidaClick()
{
    TfrmGuida::ShowTopic(this, HelpTopic::RiepCosti, RiepCostiHelpText());
}
