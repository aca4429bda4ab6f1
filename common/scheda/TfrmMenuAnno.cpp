/*
 * Builds a year chooser shown before a yearly archive window: a centred panel with a picture, a
 * year field, an Apri button, an optional command picture, help and exit. The hidden lblMemory
 * holds a marker saying where to go next. build and every show set it to the launcher marker, Apri
 * with a checked year sets the open marker, and the command sets its own; closeEvent reads it
 * through nextWindow to bring up the archive window, the command window or the launcher. The
 * archive and command windows must be set for their markers to lead anywhere.
 */
#include "common/scheda/TfrmMenuAnno.h"

#include "common/fields/FieldFilters.h"
#include "common/fields/YearField.h"
#include "common/help/TfrmGuida.h"
#include "common/platform/Launcher.h"
#include "common/records/TextRoutines.h"
#include "common/scheda/TfrmScheda.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WindowLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The marker meaning a return to the launcher; lblMemory holds it after build and after each show.
const QString launcherMarker = QStringLiteral("avvio");
constexpr QSize panelSize(800, 470);
const QColor titleBlue(0x1F, 0x4E, 0x79);

} // namespace

TfrmMenuAnno::TfrmMenuAnno(QWidget *parent) : QWidget(parent) {}

TfrmMenuAnno::~TfrmMenuAnno() = default;

// setVisible and resizeEvent check the widgets made here, so showing or resizing before build
// leaves them alone.
void TfrmMenuAnno::build(MenuAnnoMember member)
{
    // The row is stored first: the click handlers and nextWindow read its markers, its command and
    // its help later.
    row = std::move(member);
    setObjectName(row.objectName);
    setWindowTitle(QStringLiteral(" Causaria - ") + row.title);
    MakeFullScreenWindow(this);
    SetVerticalGradient(this, QColor(0x40, 0x8A, 0xB3), Qt::white);

    panContainer = MakeCardPanel(this, panelSize);
    MakePicture(panContainer, QStringLiteral("imgArchivio"), row.picture, QRect(40, 136, 288, 184));

    const int left = 370;
    intAnnoPreventivi = MakeLabel(panContainer, QStringLiteral("intAnnoPreventivi"), row.band, QPoint(left, 146),
                                  PixelFont(QStringLiteral("Verdana"), 18, true), titleBlue);
    titAnnoPreventivi = MakeLabel(panContainer, QStringLiteral("titAnnoPreventivi"), QStringLiteral("Anno:"),
                                  QPoint(left, 199), PixelFont(QStringLiteral("Verdana"), 14), titleBlue);

    txtAnnoPreventivi = new QLineEdit(panContainer);
    txtAnnoPreventivi->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    txtAnnoPreventivi->setGeometry(left + 62, 192, 90, 32);
    txtAnnoPreventivi->setFont(PixelFont(QStringLiteral("Verdana"), 14, true));
    txtAnnoPreventivi->setAlignment(Qt::AlignCenter);

    btnApriPreventivi = MakeButton(panContainer, QStringLiteral("btnApriPreventivi"), QStringLiteral("Apri"),
                                   QRect(left + 166, 192, 90, 32));
    connect(btnApriPreventivi, &QPushButton::clicked, this, &TfrmMenuAnno::btnApriPreventiviClick);
    // Enter moves from the year to "Apri" only; Enter there presses it.
    InstallYearField(txtAnnoPreventivi, [this] { btnApriPreventivi->setFocus(Qt::TabFocusReason); });
    InstallEnterAction(btnApriPreventivi, [this] { btnApriPreventiviClick(); });

    lblInfo = new QLabel(row.info, panContainer);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(left, 246, 390, 80);
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setFont(PixelFont(QStringLiteral("Verdana"), 13));
    lblInfo->setStyleSheet(QStringLiteral("color: #1F3A5A;"));

    // The command picture is optional; without it commandClick does nothing and no command marker
    // can match.
    if (row.command) {
        command = MakeClickablePicture(panContainer, row.command->name, row.command->picture, QRect(left, 352, 220, 56));
        connect(command, &ClickableLabel::clicked, this, &TfrmMenuAnno::commandClick);
    }

    connect(MakeClickablePicture(panContainer, QStringLiteral("imgGuida"), QStringLiteral(":/pictures/avvio_guida.svg"),
                                 QRect(panelSize.width() - 44, 16, 29, 28)),
            &ClickableLabel::clicked, this, &TfrmMenuAnno::imgGuidaClick);
    connect(MakeClickablePicture(panContainer, QStringLiteral("imgEsci"), QStringLiteral(":/pictures/avvio_esci.svg"),
                                 QRect(panelSize.width() - 36, panelSize.height() - 30, 17, 18)),
            &ClickableLabel::clicked, this, &TfrmMenuAnno::imgEsciClick);

    // A hidden label used as state: its text is the marker nextWindow reads when the chooser
    // closes.
    lblMemory = new QLabel(launcherMarker, panContainer);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
}

void TfrmMenuAnno::setArchiveWindow(TfrmScheda *window)
{
    archiveWindow = window;
}

void TfrmMenuAnno::setCommandWindow(QWidget *window)
{
    commandWindow = window;
}

void TfrmMenuAnno::setVisible(bool visible)
{
    // Only a change from hidden to shown resets the field and the marker; showing an already
    // visible chooser changes nothing.
    const bool showing = visible && !isVisible();
    if (showing && txtAnnoPreventivi) {
        // A year typed on an earlier visit is not kept.
        txtAnnoPreventivi->setText(CurrentYearText());
        txtAnnoPreventivi->selectAll();
        // Without this reset, a marker left by an earlier visit would send the next close to the
        // archive or command window.
        lblMemory->setText(launcherMarker);
    }
    QWidget::setVisible(visible);
    // The focus is given after the show, once the field is visible.
    if (showing && txtAnnoPreventivi)
        txtAnnoPreventivi->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuAnno::btnApriPreventiviClick()
{
    const std::optional<QString> year = CheckedYear(txtAnnoPreventivi);
    // An invalid year leaves the chooser open, with the marker unchanged.
    if (!year)
        return;
    // Without its archive window the chooser has nowhere to go but back.
    if (archiveWindow) {
        // The window works on the year's archive, under the year's caption, from now on.
        archiveWindow->openYear(*year);
        lblMemory->setText(row.openMarker);
    }
    close();
}

void TfrmMenuAnno::commandClick()
{
    // Without the command or its window the click is ignored and the chooser stays open.
    if (!row.command || !commandWindow)
        return;
    lblMemory->setText(row.command->marker);
    close();
}

void TfrmMenuAnno::imgGuidaClick()
{
    TfrmGuida::ShowTopic(this, row.helpTitle, row.helpText);
}

void TfrmMenuAnno::imgEsciClick()
{
    close();
}

QWidget *TfrmMenuAnno::nextWindow() const
{
    // The markers are tried in order, so a member marker equal to the launcher's still leads to
    // the launcher.
    const QString marker = TrimText(lblMemory->text());
    if (marker == launcherMarker)
        return nullptr;
    if (marker == row.openMarker)
        return archiveWindow;
    if (row.command && marker == row.command->marker)
        return commandWindow;
    return nullptr;
}

void TfrmMenuAnno::closeEvent(QCloseEvent *event)
{
    // However the chooser is closed, a window comes up before it goes: the one its marker
    // names, else the launcher.
    if (QWidget *next = nextWindow()) {
        ShowLongLivedWindow(next);
        hide();
    } else {
        ReturnToLauncher(this);
    }
    event->accept();
}

void TfrmMenuAnno::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // panContainer exists only after build; until then a resize centres nothing.
    if (panContainer)
        CentreInWindow(panContainer);
}
