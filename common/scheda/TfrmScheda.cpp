/*
 * Builds and runs the family of archive windows. build lays out the container from the member's
 * row: a toolbar above or beside the card, the card itself and the status line. It then adds the
 * field set, the buttons and an optional start panel. Each toolbar command runs either the row's
 * own action or one of the family's cmd methods. The record commands all go through ArchiveFile on
 * archivePath. lblPosizione is their shared state: empty means a new card, so Save appends, while
 * a number means Save overwrites that position. buffer holds the last record shown or saved, and
 * Save starts from it.
 */
#include "common/scheda/TfrmScheda.h"

#include "common/scheda/SchedaSections.h"
#include "common/scheda/SchedaToolbar.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Launcher.h"
#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/TextRoutines.h"
#include "common/fields/TfrmAllegaCartella.h"
#include "common/fields/YearField.h"
#include "common/help/TfrmGuida.h"
#include "common/widgets/WindowLook.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString overwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString duplicated = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.")
    + QStringLiteral("\n\r\n\r") + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio.");
const QString duplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");

// Pixel sizes of the layout; the container is always 1000 wide and its height comes from the
// member's record height.
constexpr int containerWidth = 1000;
constexpr int toolbarHeight = 64;
constexpr int sideToolbarWidth = 200;
constexpr int infoHeight = 28;
constexpr int gap = 6;

// The six hidden labels that carry a record's attachment slots: a new card and a
// duplicate start without attachments.
QList<SchedaField> attachmentSlotFields()
{
    // Each name gives a hidden field bound to "lbl" plus the name, for example "File01" to
    // lblFile01, and that field is emptied on duplicate.
    QList<SchedaField> slotFields;
    for (const char *field : {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"}) {
        const QString name = QString::fromLatin1(field);
        slotFields.append({.field = name, .control = QStringLiteral("lbl") + name, .kind = FieldKind::Hidden,
                      .onDuplicate = {DuplicateRule::Empty}});
    }
    return slotFields;
}

} // namespace

TfrmScheda::TfrmScheda(QWidget *parent) : QWidget(parent) {}

TfrmScheda::~TfrmScheda() = default;

void TfrmScheda::build(SchedaMember member)
{
    // The row is kept whole, and every later step and command reads its settings and callbacks
    // from it.
    row = std::move(member);
    setObjectName(row.objectName);
    setWindowTitle(QStringLiteral(" Causaria - ") + row.title);
    MakeFullScreenWindow(this);
    SetVerticalGradient(this, row.windowTop, row.windowBottom);

    // The toolbar stands above the card, or beside it.
    const int above = row.toolbarAtSide ? 0 : toolbarHeight + gap;
    const int beside = row.toolbarAtSide ? sideToolbarWidth + gap : 0;
    // Example: with the toolbar above and a record height of 500, the height is 70 + 500 + 6 + 28
    // = 604; with it at the side, 0 + 500 + 6 + 28 = 534, and the card moves right by 206.
    const int containerHeight = above + row.recordHeight + gap + infoHeight;
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->resize(containerWidth, containerHeight);

    auto *panComandi = new QWidget(panContainer);
    panComandi->setObjectName(QStringLiteral("panComandi"));
    panComandi->setAttribute(Qt::WA_StyledBackground);
    panComandi->setStyleSheet(QStringLiteral("#panComandi { background: white; border: 1px solid %1; border-radius: 6px; }")
                                  .arg(PanelEdgeColour().name()));
    if (row.toolbarAtSide)
        panComandi->setGeometry(0, 0, sideToolbarWidth, row.recordHeight);
    else
        panComandi->setGeometry(0, 0, containerWidth, toolbarHeight);
    // A command's own action wins; otherwise familyAction maps its name to a family method, or to
    // an empty action for a name it does not know. The returned label is the position display.
    lblPosizione = MakeSchedaToolbar(panComandi, row.commands, [this](const SchedaCommand &command) {
        return command.action ? command.action : familyAction(command.name);
    }, [this](QWidget *command, const QString &hint) { setHint(command, hint); }, row.toolbarAtSide);

    panRecord = new QFrame(panContainer);
    panRecord->setObjectName(QStringLiteral("panRecord"));
    panRecord->setGeometry(beside, above, containerWidth - beside, row.recordHeight);
    panRecord->setAttribute(Qt::WA_StyledBackground);
    // An invalid card colour means the member set none, so the default light blue gradient is
    // used.
    const QString cardGround = row.cardColour.isValid()
        ? row.cardColour.name()
        : QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7FAFD, stop:1 #E6EFF8)");
    panRecord->setStyleSheet(
        QStringLiteral("#panRecord { background: %1; border: 1px solid %2; border-radius: 6px; }")
            .arg(cardGround, PanelEdgeColour().name()));

    panInfo = new QLabel(row.readyText, panContainer);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setGeometry(0, containerHeight - infoHeight, containerWidth, infoHeight);
    panInfo->setFont(PixelFont(QStringLiteral("Tahoma"), 12));
    panInfo->setIndent(10);
    panInfo->setStyleSheet(QStringLiteral("background: #3030DD; color: white; border-radius: 4px;"));

    // A row without a file name makes a yearly window: its archive path is read from this hidden
    // label, which openYear fills.
    if (row.fileName.isEmpty()) {
        lblFile = new QLabel(panRecord);
        lblFile->setObjectName(QStringLiteral("lblFile"));
        lblFile->hide();
    }

    const auto hint = [this](QWidget *widget, const QString &text) { setHint(widget, text); };
    if (!row.sections.isEmpty()) {
        // Picking a section shows it and puts the focus on that section's first field.
        sections = std::make_unique<SchedaSections>(panRecord, row.sections, row.sectionArea, hint, [this](int section) {
            sections->show(section);
            focusField(row.sections.at(section).firstField);
        });
    }
    // Decorations are background: the mouse over them clears the status line.
    for (const SchedaDecoration &decoration : std::as_const(row.decorations))
        setHint(MakeSchedaDecoration(panelOf(decoration.panel), decoration), QString());
    // Buttons are made after makeCard, so panelOf can find a panel that makeCard adds inside
    // panRecord.
    if (row.makeCard)
        row.makeCard(panRecord);
    // The six attachment slots join the fields before the field set is built, so they are shown,
    // compiled and blanked along with the rest.
    if (!row.attachmentKey.isEmpty()) {
        row.fields += attachmentSlotFields();
        TfrmAllegaCartella::RegisterLabels(row.attachmentKey, this);
    }
    fieldSet = new FieldSet(panRecord, row.layout, hint);
    fieldSet->add(row.fields);
    fieldSet->wireEnterChains(row.enterChains, row.chainWraps);
    // Without a configured first field, New and Duplicate focus the field set's own first field.
    if (row.firstField.isEmpty())
        row.firstField = fieldSet->firstField();
    for (const SchedaButton &button : row.buttons)
        makeButton(button);

    // Moving over the background clears the status line.
    for (QWidget *background : {static_cast<QWidget *>(this), panContainer, panRecord})
        setHint(background, QString());

    // With a start panel the card stays hidden until openCard; the panel has the container's size
    // so both centre the same way.
    if (row.makeStartPanel) {
        panAvvio = new QWidget(this);
        panAvvio->setObjectName(QStringLiteral("panAvvio"));
        panAvvio->resize(panContainer->size());
        row.makeStartPanel(panAvvio);
        panContainer->hide();
    }
}

std::function<void()> TfrmScheda::familyAction(const QString &command)
{
    // Built once for all windows; handlers are member pointers bound to the calling window by the
    // returned lambda.
    static const QHash<QString, void (TfrmScheda::*)()> familyActions = {
        {QStringLiteral("cmdNuovo"), &TfrmScheda::cmdNuovoClick},
        {QStringLiteral("cmdDuplica"), &TfrmScheda::cmdDuplicaClick},
        {QStringLiteral("cmdSalva"), &TfrmScheda::cmdSalvaClick},
        {QStringLiteral("cmdCartella"), &TfrmScheda::cmdCartellaClick},
        {QStringLiteral("cmdFile"), &TfrmScheda::cmdFileClick},
        {QStringLiteral("cmdPrimo"), &TfrmScheda::cmdPrimoClick},
        {QStringLiteral("cmdIndietro"), &TfrmScheda::cmdIndietroClick},
        {QStringLiteral("cmdAvanti"), &TfrmScheda::cmdAvantiClick},
        {QStringLiteral("cmdUltimo"), &TfrmScheda::cmdUltimoClick},
        {QStringLiteral("cmdGuida"), &TfrmScheda::cmdGuidaClick},
        {QStringLiteral("cmdEsci"), &TfrmScheda::cmdEsciClick},
    };
    // value gives a null member pointer for an unknown name, which becomes an empty std::function.
    if (auto handler = familyActions.value(command))
        return [this, handler] { (this->*handler)(); };
    return {};
}

QWidget *TfrmScheda::panelOf(const QString &name) const
{
    // An empty name means the card itself; findChild also searches nested panels.
    QWidget *panel = name.isEmpty() ? panRecord : panRecord->findChild<QWidget *>(name);
    Q_ASSERT_X(panel, qPrintable(name), "no such panel");
    return panel;
}

void TfrmScheda::makeButton(const SchedaButton &entry)
{
    auto *button = new ClickableLabel(panelOf(entry.panel));
    button->setObjectName(entry.name);
    // No focus, so clicking a button leaves the keyboard focus in the field being typed in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(entry.geometry);
    SetPicture(button, entry.picture);
    setHint(button, entry.hint);
    if (entry.action)
        connect(button, &ClickableLabel::clicked, this, entry.action);
}

void TfrmScheda::setHint(QWidget *widget, const QString &hint)
{
    // A second call for the same widget replaces its hint. Mouse tracking is needed so moves
    // arrive without a button held down.
    hints.insert(widget, hint);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool TfrmScheda::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        // The nearest control with a hint answers; the background under it does not.
        auto hint = hints.constFind(watched);
        if (hint != hints.constEnd()) {
            panInfo->setText(*hint);
            // Consuming the move stops it from reaching a parent, so the background's empty hint
            // applies only where no control with a hint is under the mouse.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmScheda::setVisible(bool visible)
{
    // Read before QWidget::setVisible, which changes isVisible; a call for an already visible
    // window is not a show.
    const bool showing = visible && !isVisible();
    QWidget::setVisible(visible);
    // panRecord is null until build has run, so nothing is started before the card exists.
    if (showing && panRecord) {
        if (panAvvio)
            showStartPanel();
        // A member's startShown replaces the default start; otherwise a window without a start
        // panel begins on a blank new card.
        if (row.startShown)
            row.startShown();
        else if (!panAvvio)
            cmdNuovoClick();
        if (row.onShow)
            row.onShow();
    }
}

void TfrmScheda::showStartPanel()
{
    // Resets the caption, dropping the year that openYear appends.
    setWindowTitle(QStringLiteral(" Causaria - ") + row.title);
    panContainer->hide();
    panAvvio->show();
}

void TfrmScheda::openCard()
{
    Q_ASSERT(panAvvio);
    panAvvio->hide();
    panContainer->show();
    cmdNuovoClick();
}

void TfrmScheda::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Both are re-centred on every resize; either may be hidden.
    if (panContainer)
        CentreInWindow(panContainer);
    if (panAvvio)
        CentreInWindow(panAvvio);
}

void TfrmScheda::closeEvent(QCloseEvent *event)
{
    // The member's close step runs first, then the start panel is restored so the next show begins
    // there, then control goes back to the launcher.
    if (row.onClose)
        row.onClose();
    if (panAvvio)
        showStartPanel();
    ReturnToLauncher(this);
    event->accept();
}

QString TfrmScheda::fieldText(const QString &control) const
{
    return fieldSet->text(control);
}

void TfrmScheda::setFieldText(const QString &control, const QString &text)
{
    fieldSet->setText(control, text);
}

void TfrmScheda::subMostraRecord(const Record &record)
{
    fieldSet->show(record);
}

void TfrmScheda::subCompilaRecord(Record &record) const
{
    fieldSet->compile(record);
}

void TfrmScheda::subNuovoRecord()
{
    fieldSet->blank();
    lblPosizione->clear();
}

void TfrmScheda::showRecord(const Record &record, int position)
{
    subMostraRecord(record);
    // Save starts from this buffer, so the record overwritten at this position begins as the one
    // just read.
    buffer = record;
    lblPosizione->setText(QString::number(position));
}

void TfrmScheda::focusField(const QString &control)
{
    // sectionOf gives a negative value for a field outside every section, and then no section is
    // switched.
    if (sections) {
        if (const int section = sections->sectionOf(fieldSet->control(control)); section >= 0)
            sections->show(section);
    }
    fieldSet->focus(control);
}

bool TfrmScheda::requireText(const QString &control, const QString &message)
{
    // Only spaces count as empty.
    if (!TrimText(fieldText(control)).isEmpty())
        return true;
    ShowWarning(message);
    focusField(control);
    return false;
}

QString TfrmScheda::archivePath() const
{
    // A yearly window uses the year's archive named in lblFile, never the member's file.
    if (lblFile)
        return TrimText(lblFile->text());
    return ProgramFolder() + row.fileName;
}

void TfrmScheda::openYear(const QString &year)
{
    Q_ASSERT(lblFile);
    lblFile->setText(YearlyArchivePath(year, row.yearExtension));
    setWindowTitle(QStringLiteral(" Causaria - ") + row.title + QStringLiteral(" anno ") + year);
}

int TfrmScheda::shownPosition() const
{
    // An empty or non-numeric position reads as 0.
    return TrimText(lblPosizione->text()).toInt();
}

std::optional<int> TfrmScheda::recordCount() const
{
    // Opened for each count, so a failure is reported at once and callers just stop.
    std::optional<int> count = ArchiveFile(archivePath(), *row.layout).count();
    if (!count)
        ShowError(ArchiveFailureMessage());
    return count;
}

void TfrmScheda::showPosition(int position)
{
    // The record is read and decoded whole before any control changes, so a failed
    // read leaves the card and its position as they were.
    std::optional<Record> record = ArchiveFile(archivePath(), *row.layout).read(position);
    if (!record) {
        ShowError(ArchiveFailureMessage());
        return;
    }
    showRecord(*record, position);
}

void TfrmScheda::cmdNuovoClick()
{
    subNuovoRecord();
    focusField(row.firstField);
}

void TfrmScheda::cmdSalvaClick()
{
    // beforeChecks runs on every Save, even when a check then fails.
    if (row.beforeChecks)
        row.beforeChecks();
    for (const SchedaCheck &check : std::as_const(row.checks)) {
        // Checks stop at the first failure; requireText has already warned and focused the field.
        const bool passed = check.custom ? check.custom() : requireText(check.control, check.message);
        if (!passed)
            return;
    }
    // A money field still being typed in is stored as leaving it would show it, never
    // as a lone "," or "1,2,3" that no amount can be read from.
    fieldSet->normaliseMoney();
    if (row.beforeCompile)
        row.beforeCompile();

    // Starts from the last record shown or saved when there is one, else a blank record of the
    // layout.
    Record record = buffer ? *buffer : Record(*row.layout);
    subCompilaRecord(record);
    const ArchiveFile archive(archivePath(), *row.layout);
    const QString shown = TrimText(lblPosizione->text());
    // Example: a shown "12" overwrites card 12, while an empty position appends a new card.
    if (!shown.isEmpty()) {
        // A shown position is a card of the archive to overwrite: one that is not a number,
        // or lies outside the archive, is refused there and nothing is written.
        bool isNumber = false;
        const int position = shown.toInt(&isNumber);
        if (!isNumber || !archive.overwrite(position, record)) {
            ShowError(ArchiveFailureMessage());
            return;
        }
        buffer = record;
        // Rewrites the position as a plain number, for example " 12 " becomes "12".
        lblPosizione->setText(QString::number(position));
        ShowInformation(overwritten);
        return;
    }
    std::optional<int> appended = archive.append(record);
    if (!appended) {
        ShowError(ArchiveFailureMessage());
        return;
    }
    buffer = record;
    // The new card's position from append becomes the shown one, so a second Save overwrites it
    // instead of appending again.
    lblPosizione->setText(QString::number(*appended));
    ShowInformation(row.appendedText);
}

void TfrmScheda::cmdDuplicaClick()
{
    // A new card has no position, so only a card read from or saved in the archive can be
    // duplicated.
    if (TrimText(lblPosizione->text()).isEmpty()) {
        ShowWarning(duplicateRefused);
        return;
    }
    // Without a position, the next Save appends the copy as a new card.
    lblPosizione->clear();
    // The copy's archive is opened (and made when missing) before the card changes; when
    // it cannot be, the card stays as it is, a new card.
    if (row.duplicateOpensArchive && !recordCount())
        return;
    // Each field follows its duplicate rule; for example the attachment slots are emptied.
    fieldSet->duplicate();
    focusField(row.firstField);
    ShowInformation(duplicated);
}

void TfrmScheda::cmdCartellaClick()
{
    if (row.folderDialog)
        row.folderDialog(this, lblPosizione->text());
}

void TfrmScheda::cmdFileClick()
{
    // The dialog edits copies of the six labels; the record changes with the next Save.
    if (!row.attachmentKey.isEmpty())
        TfrmAllegaCartella::Run(this, row.attachmentKey);
}

void TfrmScheda::cmdPrimoClick()
{
    std::optional<int> count = recordCount();
    if (!count)
        return;
    if (*count == 0) {
        ShowInformation(emptyArchive);
        return;
    }
    showPosition(1);
}

void TfrmScheda::cmdIndietroClick()
{
    std::optional<int> count = recordCount();
    if (!count || TrimText(lblPosizione->text()) == QLatin1String("1"))
        return;
    if (*count == 0) {
        ShowInformation(emptyArchive);
        return;
    }
    const int position = shownPosition();
    // Example: position 5 goes to 4; a new card (0) or position 2 goes to 1.
    showPosition(position <= 2 ? 1 : position - 1);
}

void TfrmScheda::cmdAvantiClick()
{
    std::optional<int> count = recordCount();
    if (!count)
        return;
    if (*count == 0) {
        // On an empty archive Forward also clears the position, leaving a new card.
        lblPosizione->clear();
        ShowInformation(emptyArchive);
        return;
    }
    const int position = shownPosition();
    // Example: at position 7 of 7 nothing happens; a new card (0) goes to 1.
    if (position >= *count)
        return;
    showPosition(position + 1);
}

void TfrmScheda::cmdUltimoClick()
{
    std::optional<int> count = recordCount();
    if (!count)
        return;
    if (*count == 0) {
        ShowInformation(emptyArchive);
        return;
    }
    // The last card's position equals the count.
    showPosition(*count);
}

void TfrmScheda::cmdGuidaClick()
{
    TfrmGuida::ShowTopic(this, row.helpTitle, row.helpText);
}

void TfrmScheda::cmdEsciClick()
{
    // Goes through closeEvent, which runs the close steps and returns to the launcher.
    close();
}
