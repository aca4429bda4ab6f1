#include "common/scheda/TfrmScheda.h"

#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Launcher.h"
#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/TextRoutines.h"
#include "common/fields/TfrmAllegaCartella.h"
#include "common/help/TfrmGuida.h"
#include "common/widgets/WindowLook.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>

namespace {

const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString overwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString duplicated = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.")
    + QStringLiteral("\n\r\n\r") + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio.");
const QString duplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");

constexpr int containerWidth = 1000;
constexpr int toolbarHeight = 64;
constexpr int infoHeight = 28;
constexpr int gap = 6;

// Every command the archive windows have: its label under the picture and its hint.
struct KnownCommand {
    const char *name;
    const char *label;
    const char *hint;
};

const KnownCommand knownCommands[] = {
    {"cmdNuovo", "Nuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
    {"cmdDuplica", "Duplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova", "Trova una scheda in archivio."},
    {"cmdCartella", "Cartella", "Gestisci la cartella abbinata alla scheda corrente."},
    {"cmdFile", "Allegati", "Allega file alla scheda corrente."},
    {"cmdStampa", "Stampa", "Stampa la scheda corrente."},
    {"cmdPrimo", "", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "", "Visualizza l'ultima scheda in archivio."},
    {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "Guida", "Visualizza la guida in linea."},
    {"cmdEsci", "Esci", "Esci da questa schermata di lavoro."},
};

const KnownCommand *knownCommand(const QString &name)
{
    for (const KnownCommand &command : knownCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// "cmdNuovo" shows ":/pictures/cmd_nuovo.svg".
QString commandPicture(const QString &name)
{
    return QStringLiteral(":/pictures/cmd_") + LowerAZ(name.mid(3)) + QStringLiteral(".svg");
}

// A command is one picture: the icon with its label under it.
QPixmap commandPixmap(const QString &resource, const QString &label, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const int icon = 32;
    const int top = label.isEmpty() ? (size.height() - icon) / 2 : 4;
    painter.drawPixmap((size.width() - icon) / 2, top, QIcon(resource).pixmap(icon, icon));
    if (!label.isEmpty()) {
        painter.setFont(PixelFont(QStringLiteral("Verdana"), 11));
        painter.setPen(QColor(0x1F, 0x4E, 0x79));
        painter.drawText(QRect(0, top + icon + 2, size.width(), size.height() - top - icon - 2),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    return pixmap;
}

// A wide command: a button face with the icon and the label side by side.
QPixmap wideCommandPixmap(const QString &resource, const QString &label, int height)
{
    const QFont font = PixelFont(QStringLiteral("Verdana"), 12, true);
    const int icon = 22;
    const int textLeft = 8 + icon + 6;
    const int width = textLeft + QFontMetrics(font).horizontalAdvance(label) + 10;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face(0.5, (height - 36) / 2 + 0.5, width - 1, 35);
    QLinearGradient ground(face.topLeft(), face.bottomLeft());
    ground.setColorAt(0, Qt::white);
    ground.setColorAt(1, QColor(0xDC, 0xE8, 0xF4));
    painter.setBrush(ground);
    painter.setPen(QColor(0x9D, 0xB9, 0xD5));
    painter.drawRoundedRect(face, 5, 5);
    painter.drawPixmap(8, (height - icon) / 2, QIcon(resource).pixmap(icon, icon));
    painter.setFont(font);
    painter.setPen(QColor(0x1F, 0x4E, 0x79));
    painter.drawText(QRect(textLeft, 0, width - textLeft, height), Qt::AlignLeft | Qt::AlignVCenter, label);
    return pixmap;
}

// The six hidden labels that carry a record's attachment slots: a new card and a
// duplicate start without attachments.
QList<SchedaField> attachmentSlotFields()
{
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
    row = std::move(member);
    setObjectName(row.objectName);
    setWindowTitle(QStringLiteral(" Causaria - ") + row.title);
    MakeFullScreenWindow(this);
    SetVerticalGradient(this, row.windowTop, row.windowBottom);

    const int containerHeight = toolbarHeight + gap + row.recordHeight + gap + infoHeight;
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->resize(containerWidth, containerHeight);

    auto *panComandi = new QWidget(panContainer);
    panComandi->setObjectName(QStringLiteral("panComandi"));
    panComandi->setGeometry(0, 0, containerWidth, toolbarHeight);
    panComandi->setAttribute(Qt::WA_StyledBackground);
    panComandi->setStyleSheet(QStringLiteral("#panComandi { background: white; border: 1px solid #9DB9D5; border-radius: 6px; }"));
    makeToolbar(panComandi);

    panRecord = new QFrame(panContainer);
    panRecord->setObjectName(QStringLiteral("panRecord"));
    panRecord->setGeometry(0, toolbarHeight + gap, containerWidth, row.recordHeight);
    panRecord->setAttribute(Qt::WA_StyledBackground);
    const QString cardGround = row.cardColour.isValid()
        ? row.cardColour.name()
        : QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7FAFD, stop:1 #E6EFF8)");
    panRecord->setStyleSheet(
        QStringLiteral("#panRecord { background: %1; border: 1px solid #9DB9D5; border-radius: 6px; }").arg(cardGround));

    panInfo = new QLabel(row.readyText, panContainer);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setGeometry(0, containerHeight - infoHeight, containerWidth, infoHeight);
    panInfo->setFont(PixelFont(QStringLiteral("Tahoma"), 12));
    panInfo->setIndent(10);
    panInfo->setStyleSheet(QStringLiteral("background: #3030DD; color: white; border-radius: 4px;"));

    if (row.fileName.isEmpty()) {
        lblFile = new QLabel(panRecord);
        lblFile->setObjectName(QStringLiteral("lblFile"));
        lblFile->hide();
    }

    makeSections();
    for (const SchedaDecoration &decoration : std::as_const(row.decorations))
        makeDecoration(decoration);
    if (row.makeCard)
        row.makeCard(panRecord);
    if (!row.attachmentKey.isEmpty()) {
        row.fields += attachmentSlotFields();
        TfrmAllegaCartella::RegisterLabels(row.attachmentKey, this);
    }
    fieldSet = new FieldSet(panRecord, row.layout, [this](QWidget *control, const QString &hint) { setHint(control, hint); });
    fieldSet->add(row.fields);
    fieldSet->wireEnterChains(row.enterChains, row.chainWraps);
    if (row.firstField.isEmpty())
        row.firstField = fieldSet->firstField();
    for (const SchedaButton &button : row.buttons)
        makeButton(button);

    // Moving over the background clears the status line.
    for (QWidget *background : {static_cast<QWidget *>(this), panContainer, panRecord})
        setHint(background, QString());
}

void TfrmScheda::makeToolbar(QWidget *bar)
{
    int x = 8;
    for (const SchedaCommand &command : row.commands) {
        const QString &name = command.name;
        if (name == QLatin1String("|")) {
            auto *line = new QFrame(bar);
            line->setGeometry(x + 3, 10, 1, toolbarHeight - 20);
            line->setStyleSheet(QStringLiteral("background: #C5D6E8;"));
            x += 8;
            continue;
        }
        if (name == QLatin1String("lblPosizione")) {
            lblPosizione = new QLabel(bar);
            lblPosizione->setObjectName(name);
            lblPosizione->setGeometry(x + 2, 14, 52, 34);
            lblPosizione->setAlignment(Qt::AlignCenter);
            lblPosizione->setFont(PixelFont(QStringLiteral("Verdana"), 14, true));
            lblPosizione->setStyleSheet(QStringLiteral(
                "background: #F4F8FC; color: #1F4E79; border: 1px solid #9DB9D5; border-radius: 4px;"));
            x += 56;
            continue;
        }
        const KnownCommand *known = knownCommand(command.name);
        const QString label = !command.label.isEmpty() ? command.label
                              : known                  ? QString::fromUtf8(known->label)
                                                       : QString();
        const QString hint = !command.hint.isEmpty() ? command.hint : known ? QString::fromUtf8(known->hint) : QString();
        const QPixmap face = command.wide
            ? wideCommandPixmap(commandPicture(name), label, toolbarHeight - 8)
            : commandPixmap(commandPicture(name), label, QSize(label.isEmpty() ? 40 : 64, toolbarHeight - 8));

        auto *picture = new ClickableLabel(bar);
        picture->setObjectName(name);
        picture->setFocusPolicy(Qt::NoFocus);
        picture->setGeometry(x, 4, face.width(), face.height());
        picture->setPixmap(face);
        setHint(picture, hint);
        x += face.width();

        const std::function<void()> action = command.action ? command.action : familyAction(name);
        if (action)
            connect(picture, &ClickableLabel::clicked, this, action);
    }
}

std::function<void()> TfrmScheda::familyAction(const QString &command)
{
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
    if (auto handler = familyActions.value(command))
        return [this, handler] { (this->*handler)(); };
    return {};
}

QWidget *TfrmScheda::panelOf(const QString &name) const
{
    QWidget *panel = name.isEmpty() ? panRecord : panRecord->findChild<QWidget *>(name);
    Q_ASSERT_X(panel, qPrintable(name), "no such panel");
    return panel;
}

void TfrmScheda::makeSections()
{
    if (row.sections.isEmpty())
        return;
    const QRect area = row.sectionArea;
    sectionPanels = new QStackedWidget(panRecord);
    sectionPanels->setObjectName(QStringLiteral("panSezioni"));
    sectionPanels->setGeometry(area);
    const QSize tab(156, 26);
    for (qsizetype i = 0; i < row.sections.size(); ++i) {
        const SchedaSection &section = row.sections.at(i);
        auto *panel = new QWidget;
        panel->setObjectName(QStringLiteral("pan") + section.name);
        panel->setAttribute(Qt::WA_StyledBackground);
        panel->setStyleSheet(QStringLiteral("#%1 { background: %2; }").arg(panel->objectName(), section.background.name()));
        sectionPanels->addWidget(panel);
        setHint(panel, QString());

        const QRect place(QPoint(area.x() + 1 + int(i) * (tab.width() + 4), area.y() - tab.height()), tab);
        auto *red = new ClickableLabel(panRecord);
        red->setObjectName(QStringLiteral("red") + section.name);
        red->setGeometry(place);
        SetPicture(red, section.pictures + QStringLiteral("_red.svg"));
        auto *blue = new ClickableLabel(panRecord);
        blue->setObjectName(QStringLiteral("blu") + section.name);
        blue->setGeometry(place);
        SetPicture(blue, section.pictures + QStringLiteral("_blu.svg"));
        blue->setCursor(Qt::PointingHandCursor);
        setHint(blue, section.hint);
        connect(blue, &ClickableLabel::clicked, this, [this, i] {
            showSection(int(i));
            focusField(row.sections.at(i).firstField);
        });
        for (QWidget *picture : {static_cast<QWidget *>(red), static_cast<QWidget *>(blue)})
            picture->setFocusPolicy(Qt::NoFocus);
        redPictures.append(red);
        bluePictures.append(blue);
    }
    showSection(0);
}

void TfrmScheda::showSection(int section)
{
    sectionPanels->setCurrentIndex(section);
    for (qsizetype i = 0; i < bluePictures.size(); ++i) {
        redPictures.at(i)->setVisible(i == section);
        bluePictures.at(i)->setVisible(i != section);
    }
}

int TfrmScheda::sectionOf(QWidget *control) const
{
    if (!sectionPanels)
        return -1;
    for (QWidget *widget = control; widget && widget != sectionPanels; widget = widget->parentWidget()) {
        if (widget->parentWidget() == sectionPanels)
            return sectionPanels->indexOf(widget);
    }
    return -1;
}

void TfrmScheda::makeDecoration(const SchedaDecoration &entry)
{
    QWidget *panel = panelOf(entry.panel);
    QLabel *shape = nullptr;
    if (!entry.picture.isEmpty()) {
        shape = MakePicture(panel, entry.name, entry.picture, entry.geometry);
    } else {
        shape = new QLabel(entry.text, panel);
        shape->setObjectName(entry.name);
        shape->setGeometry(entry.geometry);
        shape->setAlignment(Qt::AlignCenter);
        shape->setFont(PixelFont(QStringLiteral("Verdana"), 12));
        const QString stroke =
            entry.stroke.isValid() ? QStringLiteral("1px solid ") + entry.stroke.name() : QStringLiteral("none");
        shape->setStyleSheet(QStringLiteral("#%1 { background: %2; border: %3; color: white; }")
                                 .arg(entry.name, entry.fill.name(), stroke));
    }
    setHint(shape, QString());
}

void TfrmScheda::makeButton(const SchedaButton &entry)
{
    QWidget *panel = panelOf(entry.panel);
    auto *button = new ClickableLabel(panel);
    button->setObjectName(entry.name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(entry.geometry);
    SetPicture(button, entry.picture);
    setHint(button, entry.hint);
    if (entry.action)
        connect(button, &ClickableLabel::clicked, this, entry.action);
}

void TfrmScheda::setHint(QWidget *widget, const QString &hint)
{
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
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmScheda::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    QWidget::setVisible(visible);
    if (showing && panRecord) {
        if (row.startShown)
            row.startShown();
        else
            cmdNuovoClick();
        if (row.onShow)
            row.onShow();
    }
}

void TfrmScheda::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (panContainer)
        CentreInWindow(panContainer);
}

void TfrmScheda::closeEvent(QCloseEvent *event)
{
    if (row.onClose)
        row.onClose();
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
    buffer = record;
    lblPosizione->setText(QString::number(position));
}

void TfrmScheda::focusField(const QString &control)
{
    const int section = sectionOf(fieldSet->control(control));
    if (section >= 0)
        showSection(section);
    fieldSet->focus(control);
}

bool TfrmScheda::requireText(const QString &control, const QString &message)
{
    if (!TrimText(fieldText(control)).isEmpty())
        return true;
    ShowWarning(message);
    focusField(control);
    return false;
}

QString TfrmScheda::archivePath() const
{
    if (lblFile)
        return TrimText(lblFile->text());
    return ProgramFolder() + row.fileName;
}

void TfrmScheda::openYear(const QString &year)
{
    Q_ASSERT(lblFile);
    lblFile->setText(ProgramFolder() + year + row.yearExtension);
    setWindowTitle(QStringLiteral(" Causaria - ") + row.title + QStringLiteral(" anno ") + year);
}

int TfrmScheda::shownPosition() const
{
    return TrimText(lblPosizione->text()).toInt();
}

std::optional<int> TfrmScheda::recordCount() const
{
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
    if (row.beforeChecks)
        row.beforeChecks();
    for (const SchedaCheck &check : std::as_const(row.checks)) {
        const bool passed = check.custom ? check.custom() : requireText(check.control, check.message);
        if (!passed)
            return;
    }
    // A money field still being typed in is stored as leaving it would show it, never
    // as a lone "," or "1,2,3" that no amount can be read from.
    fieldSet->normaliseMoney();
    if (row.beforeCompile)
        row.beforeCompile();

    Record record = buffer ? *buffer : Record(*row.layout);
    subCompilaRecord(record);
    const ArchiveFile archive(archivePath(), *row.layout);
    const QString shown = TrimText(lblPosizione->text());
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
    lblPosizione->setText(QString::number(*appended));
    ShowInformation(row.appendedText);
}

void TfrmScheda::cmdDuplicaClick()
{
    if (TrimText(lblPosizione->text()).isEmpty()) {
        ShowWarning(duplicateRefused);
        return;
    }
    fieldSet->duplicate();
    lblPosizione->clear();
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
    showPosition(position <= 2 ? 1 : position - 1);
}

void TfrmScheda::cmdAvantiClick()
{
    std::optional<int> count = recordCount();
    if (!count)
        return;
    if (*count == 0) {
        lblPosizione->clear();
        ShowInformation(emptyArchive);
        return;
    }
    const int position = shownPosition();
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
    showPosition(*count);
}

void TfrmScheda::cmdGuidaClick()
{
    TfrmGuida::ShowTopic(this, row.helpTitle, row.helpText);
}

void TfrmScheda::cmdEsciClick()
{
    close();
}
