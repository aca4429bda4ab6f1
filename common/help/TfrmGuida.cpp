/*
 * Builds the help window in code: a fixed-size dialog with a gradient, and a centred panel holding
 * a logo strip, a red topic title, a read-only wrapping text area, a PDF icon with its link, and a
 * close button. ShowTopic is the way in: it makes the window, fills title and text, runs it
 * modally and frees it afterwards. The link opens the manual from the program folder, and the
 * close button goes through closeByButton.
 */
#include "common/help/TfrmGuida.h"

#include "common/widgets/ClickableLabel.h"
#include "common/platform/Misc.h"
#include "common/platform/Modal.h"
#include "common/platform/ProgramFolder.h"
#include "common/widgets/WindowLook.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

TfrmGuida::TfrmGuida(QWidget *owner)
    : FixedDialog(owner, QStringLiteral(" Guida all'utilizzo del software"), QSize(670, 572))
{
    setObjectName(QStringLiteral("frmGuida"));
    SetVerticalGradient(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // (670 - 642) / 2 = 14 and (572 - 540) / 2 = 16 centre the 642x540 panel in the size given to
    // FixedDialog; showEvent centres it again once the final size is set.
    panContainer->setGeometry((670 - 642) / 2, (572 - 540) / 2, 642, 540);

    // A white label behind the logo makes its backdrop strip, wider than the logo so the logo sits
    // inside it.
    auto *shpSfondo = new QLabel(panContainer);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(8, 8, 625, 89);
    shpSfondo->setStyleSheet(QStringLiteral("background: white;"));

    auto *imgLogo = new QLabel(panContainer);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(24, 16, 587, 69);
    SetPicture(imgLogo, QStringLiteral(":/pictures/logo.svg"));

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), panContainer);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(PixelFont(QStringLiteral("Arial"), 16, true));
    lblTitolo->setStyleSheet(QStringLiteral("color: #DC143C;"));
    lblTitolo->move(8, 104);
    lblTitolo->setFixedWidth(625);

    txtGuida = new QPlainTextEdit(panContainer);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setGeometry(8, 128, 625, 350);
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(PixelFont(QStringLiteral("Verdana"), 12, true));

    imgPDF = new ClickableLabel(panContainer);
    imgPDF->setObjectName(QStringLiteral("imgPDF"));
    imgPDF->setGeometry(8, 496, 27, 27);
    SetPicture(imgPDF, QStringLiteral(":/pictures/pdf.svg"));

    lnkWeb = new ClickableLabel(panContainer);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->setText(QStringLiteral("Visualizza guida in formato PDF"));
    lnkWeb->move(44, 500);
    MakeLink(lnkWeb, imgPDF, [this] { lnkWebClick(); });
    // Only a position was given, so adjustSize gives the label the width its text needs.
    lnkWeb->adjustSize();

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panContainer);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(472, 488, 161, 41);
    btnChiudi->setFont(PixelFont(QStringLiteral("Verdana"), 12, false));
    // Without this the focused button would become the default, and Enter would close the window.
    btnChiudi->setAutoDefault(false);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

void TfrmGuida::ShowTopic(QWidget *owner, const QString &title, const QString &text)
{
    // The unique_ptr deletes the window when ShowTopic returns, which is after ExecModal has
    // returned.
    auto window = std::make_unique<TfrmGuida>(owner);
    window->lblTitolo->setText(title);
    // Paragraphs come joined by CR LF CR LF; the memo shows each break once.
    window->txtGuida->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    ExecModal(*window);
}

void TfrmGuida::showEvent(QShowEvent *event)
{
    // The window's outer size, frame included, as the office has always seen it; the
    // panel stays in the middle.
    setFixedSize(676, 598);
    // With the panel at 642x540 it lands at ((676 - 642) / 2, (598 - 540) / 2) = (17, 29).
    panContainer->move((width() - panContainer->width()) / 2, (height() - panContainer->height()) / 2);
    // The base class runs only after the new size and position are set.
    FixedDialog::showEvent(event);
}

void TfrmGuida::lnkWebClick()
{
    // The file name is appended straight to the program folder's text.
    TMisc::Open(ProgramFolder() + QStringLiteral("Guida.pdf"));
}

void TfrmGuida::btnChiudiClick()
{
    closeByButton();
}
