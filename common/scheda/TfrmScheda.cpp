#include "common/scheda/TfrmScheda.h"

#include "common/records/ArchiveFile.h"
#include "common/widgets/ClickableLabel.h"
#include "common/platform/Clock.h"
#include "common/fields/FieldFilters.h"
#include "common/fields/FileField.h"
#include "common/fields/KeyFilters.h"
#include "common/platform/Launcher.h"
#include "common/platform/Messages.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/TextRoutines.h"
#include "common/fields/TfrmAllegaCartella.h"
#include "common/fields/TfrmCalendario.h"
#include "common/help/TfrmGuida.h"
#include "common/records/ValueTexts.h"
#include "common/widgets/WindowLook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

namespace {

const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString overwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString duplicated = QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.")
    + QStringLiteral("\n\r\n\r") + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio.");
const QString duplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString dateFieldHint =
    QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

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

const KnownCommand *knownCommand(const char *name)
{
    for (const KnownCommand &command : knownCommands) {
        if (qstrcmp(command.name, name) == 0)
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

// Limits typing to the field's width without cutting a longer text that a record or an
// import puts there (setMaxLength would cut it at once): an edit that makes a text
// longer than the limit is refused, one that shortens it is not.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QLineEdit *edit, int limit) : QValidator(edit), maximum(limit), current(edit->text().size())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { current = text.size(); });
    }

    State validate(QString &input, int &) const override
    {
        return input.size() > maximum && input.size() > current ? Invalid : Acceptable;
    }

private:
    qsizetype maximum;
    qsizetype current;
};

// The caption above a typed field: "txtCognome" has "lblCognome".
void makeFieldCaption(QWidget *panel, const QString &text, const QString &control, const QRect &place)
{
    auto *caption = new QLabel(text, panel);
    caption->setObjectName(QStringLiteral("lbl") + control.mid(3));
    caption->setFont(PixelFont(QStringLiteral("Verdana"), 12));
    caption->setStyleSheet(QStringLiteral("color: #1F3A5A;"));
    caption->move(place.x(), place.y() - 18);
    caption->adjustSize();
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The highlight behind a typed field, 4 pixels larger on every side: "txtCognome" has
// "effCognome".
QWidget *makeFieldHighlight(QWidget *panel, const QString &control, const QRect &place)
{
    auto *highlight = new QWidget(panel);
    highlight->setObjectName(QStringLiteral("eff") + control.mid(3));
    highlight->setGeometry(place.adjusted(-4, -4, 4, 4));
    highlight->setAttribute(Qt::WA_StyledBackground);
    highlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    highlight->setStyleSheet(QStringLiteral(
        "background: qradialgradient(cx:0.5, cy:0.5, radius:0.9, fx:0.5, fy:0.5,"
        " stop:0 #FFFF00, stop:0.75 #FFF35C, stop:1 #FFFFFF); border-radius: 4px;"));
    return highlight;
}

// An editable pick list with nothing picked, which neither completes nor adds what is typed.
QComboBox *makePickList(QWidget *panel, const QStringList &choices)
{
    auto *combo = new QComboBox(panel);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(choices);
    combo->setMaxVisibleItems(16);
    combo->setCurrentIndex(-1);
    return combo;
}

QLineEdit *lineEditOf(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return nullptr;
}

// The six hidden labels that carry a record's attachment slots.
QList<SchedaField> attachmentSlotFields()
{
    return {
        {"File01", "lblFile01", FieldKind::Hidden}, {"File02", "lblFile02", FieldKind::Hidden},
        {"File03", "lblFile03", FieldKind::Hidden}, {"Desc01", "lblDesc01", FieldKind::Hidden},
        {"Desc02", "lblDesc02", FieldKind::Hidden}, {"Desc03", "lblDesc03", FieldKind::Hidden},
    };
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
    SetVerticalGradient(this, QColor(0x40, 0x8A, 0xB3), Qt::white);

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
    panRecord->setStyleSheet(QStringLiteral(
        "#panRecord { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7FAFD, stop:1 #E6EFF8);"
        " border: 1px solid #9DB9D5; border-radius: 6px; }"));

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

    if (!row.attachmentKey.isEmpty()) {
        row.fields += attachmentSlotFields();
        TfrmAllegaCartella::RegisterLabels(row.attachmentKey, this);
    }
    for (const SchedaField &field : row.fields)
        makeField(field);
    for (const SchedaButton &button : row.buttons)
        makeButton(button);
    wireEnterChain();

    // Moving over the background clears the status line.
    for (QWidget *background : {static_cast<QWidget *>(this), panContainer, panRecord})
        setHint(background, QString());
}

void TfrmScheda::makeToolbar(QWidget *bar)
{
    int x = 8;
    for (const SchedaCommand &command : row.commands) {
        const QString name = QString::fromLatin1(command.name);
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
        const QSize size(label.isEmpty() ? 40 : 64, toolbarHeight - 8);

        auto *picture = new ClickableLabel(bar);
        picture->setObjectName(name);
        picture->setFocusPolicy(Qt::NoFocus);
        picture->setGeometry(x, 4, size.width(), size.height());
        picture->setPixmap(commandPixmap(commandPicture(name), label, size));
        setHint(picture, hint);
        x += size.width();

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

void TfrmScheda::makeField(const SchedaField &entry)
{
    const int index = row.layout->indexOf(QString::fromLatin1(entry.field));
    Q_ASSERT_X(index >= 0, entry.control, "not a field of the record");
    const QString name = QString::fromLatin1(entry.control);

    QWidget *control = nullptr;
    if (entry.kind == FieldKind::Hidden) {
        auto *label = new QLabel(panRecord);
        label->hide();
        control = label;
    } else if (entry.kind == FieldKind::YesNo) {
        auto *box = new QCheckBox(entry.caption, panRecord);
        box->setFont(PixelFont(QStringLiteral("Verdana"), 12, true));
        box->setGeometry(entry.geometry);
        control = box;
    } else {
        const int width = row.layout->field(index).width;
        control = makeTypedField(entry, entry.maxLength > 0 ? entry.maxLength : width);
    }
    control->setObjectName(name);
    // The mouse over a field leaves the status line alone, unlike the background under it.
    control->setAttribute(Qt::WA_NoMousePropagation);
    kindOf.insert(control, entry.kind);
    // An editable combo is the focus widget and hands keys to its line edit itself, so
    // its rules sit on the combo.
    if (entry.kind != FieldKind::Hidden && entry.kind != FieldKind::YesNo)
        control->installEventFilter(this);
    byName.insert(name, int(bound.size()));
    bound.append({entry, index, control});
}

QWidget *TfrmScheda::makeTypedField(const SchedaField &entry, int limit)
{
    const QString name = QString::fromLatin1(entry.control);
    const QRect place = entry.geometry;
    makeFieldCaption(panRecord, entry.caption, name, place);
    QWidget *highlight = makeFieldHighlight(panRecord, name, place);

    QLineEdit *edit = nullptr;
    QWidget *control = nullptr;
    if (entry.kind == FieldKind::CodeCombo || entry.kind == FieldKind::PickList) {
        QComboBox *combo = makePickList(panRecord, entry.choices);
        edit = combo->lineEdit();
        control = combo;
    } else {
        edit = new QLineEdit(panRecord);
        control = edit;
    }
    control->setFont(PixelFont(QStringLiteral("Verdana"), 12, true));
    edit->setFont(control->font());
    control->setGeometry(place);
    highlight->stackUnder(control);
    InstallHighlight(control, highlight);

    if (entry.kind == FieldKind::Digits)
        edit->setMaxLength(limit); // its digits-only validator is the key filter's
    else
        edit->setValidator(new TypingLimit(edit, limit));

    if (entry.kind == FieldKind::Date) {
        MakeDateField(edit, entry.callerKey);
        setHint(control, dateFieldHint);
    } else if (entry.kind == FieldKind::File) {
        makeFileButtons(edit, entry);
    }
    return control;
}

void TfrmScheda::makeFileButtons(QLineEdit *path, const SchedaField &entry)
{
    const QRect place = entry.geometry;
    auto *clear = MakeClickablePicture(panRecord, QStringLiteral("imgCancella01"), QStringLiteral(":/pictures/clear.svg"),
                                       QRect(place.right() + 7, place.y() + 1, 22, 22));
    QPushButton *browse = MakeButton(panRecord, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."),
                                     QRect(place.right() + 35, place.y() - 2, 86, 28));
    QPushButton *open = MakeButton(panRecord, QStringLiteral("btnApri"), QStringLiteral("Apri"),
                                   QRect(place.right() + 127, place.y() - 2, 86, 28));
    // Like the other field buttons they leave the focus, and its highlight, where it is.
    int hint = 0;
    for (QWidget *button : {static_cast<QWidget *>(browse), static_cast<QWidget *>(open), static_cast<QWidget *>(clear)}) {
        button->setFocusPolicy(Qt::NoFocus);
        setHint(button, entry.buttonHints.value(hint++));
    }
    new FileField(path, browse, open, clear, FileField::KeyRules::WithKeys);
}

void TfrmScheda::makeButton(const SchedaButton &entry)
{
    auto *button = new ClickableLabel(panRecord);
    button->setObjectName(QString::fromLatin1(entry.name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(entry.geometry);
    SetPicture(button, entry.picture);
    setHint(button, entry.hint);
    if (entry.action)
        connect(button, &ClickableLabel::clicked, this, entry.action);
}

void TfrmScheda::wireEnterChain()
{
    QStringList chain = row.enterChain;
    if (chain.isEmpty()) {
        for (const Bound &field : std::as_const(bound)) {
            if (field.entry.kind != FieldKind::Hidden && field.entry.kind != FieldKind::YesNo)
                chain.append(QString::fromLatin1(field.entry.control));
        }
    }
    QHash<QString, QString> nextOf;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        nextOf.insert(chain.at(i), chain.at(i + 1));
    if (row.chainWraps && chain.size() > 1)
        nextOf.insert(chain.last(), chain.first());
    if (row.firstField.isEmpty() && !chain.isEmpty())
        row.firstField = chain.first();

    for (const Bound &field : std::as_const(bound)) {
        const QString name = QString::fromLatin1(field.entry.control);
        const QString next = nextOf.value(name);
        // Entering a field by Enter selects its text, as entering it by Tab would, so
        // that typing replaces a default such as "0,00".
        auto moveOn = [this, next] {
            const int at = byName.value(next, -1);
            if (at >= 0)
                bound.at(at).control->setFocus(Qt::TabFocusReason);
        };
        switch (field.entry.kind) {
        case FieldKind::Digits:
            InstallDigitKeyFilter(field.control, [moveOn](QWidget *) { moveOn(); });
            break;
        case FieldKind::Money:
            InstallMoneyKeyFilter(field.control, [moveOn](QWidget *) { moveOn(); });
            break;
        case FieldKind::Hidden:
        case FieldKind::YesNo:
            break;
        case FieldKind::Date:
        case FieldKind::File:
            // Enter is one of the keys that run their dialog.
            break;
        default:
            // Enter never reaches a field, in or out of the chain.
            InstallEnterAction(field.control, moveOn);
            break;
        }
    }
}

void TfrmScheda::setHint(QWidget *widget, const QString &hint)
{
    hints.insert(widget, hint);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool TfrmScheda::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        // The nearest control with a hint answers; the background under it does not.
        auto hint = hints.constFind(watched);
        if (hint != hints.constEnd()) {
            panInfo->setText(*hint);
            return true;
        }
        break;
    }
    case QEvent::KeyPress:
        if (kindOf.value(watched) == FieldKind::PickList && pickListKey(event))
            return true;
        break;
    case QEvent::KeyRelease:
        if (kindOf.contains(watched))
            afterKeyRelease(qobject_cast<QWidget *>(watched), kindOf.value(watched));
        break;
    case QEvent::FocusOut:
        if (kindOf.contains(watched) && IsLeavingField(*static_cast<QFocusEvent *>(event)))
            leaveField(qobject_cast<QWidget *>(watched), kindOf.value(watched));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool TfrmScheda::pickListKey(QEvent *event) const
{
    // A pick list takes no typing: only the keys that edit what is there pass.
    return !IsEditingKey(static_cast<QKeyEvent *>(event)->key());
}

void TfrmScheda::afterKeyRelease(QWidget *control, FieldKind kind)
{
    QLineEdit *edit = lineEditOf(control);
    if (!edit)
        return;
    QString text;
    if (kind == FieldKind::Code || kind == FieldKind::CodeCombo)
        text = UpperAZ(TrimText(edit->text()));
    else if (kind == FieldKind::Email)
        text = TrimText(edit->text());
    else
        return;
    if (text != edit->text()) {
        const int cursor = edit->cursorPosition();
        edit->setText(text);
        edit->setCursorPosition(qMin(cursor, int(text.size())));
    }
}

void TfrmScheda::leaveField(QWidget *control, FieldKind kind)
{
    if (kind == FieldKind::Money) {
        if (QLineEdit *edit = lineEditOf(control))
            edit->setText(NormalizeMoneyText(edit->text()));
    } else if (kind == FieldKind::PickList) {
        auto *combo = qobject_cast<QComboBox *>(control);
        if (combo && combo->findText(TrimText(combo->currentText()), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            combo->setEditText(QString());
    }
}

void TfrmScheda::setVisible(bool visible)
{
    const bool showing = visible && !isVisible();
    QWidget::setVisible(visible);
    if (showing && panRecord) {
        cmdNuovoClick();
        onShow();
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
    onClose();
    ReturnToLauncher(this);
    event->accept();
}

QString TfrmScheda::fieldText(const QString &control) const
{
    const int at = byName.value(control, -1);
    if (at < 0)
        return {};
    QWidget *widget = bound.at(at).control;
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return SiNoFlag(box->isChecked());
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (QLineEdit *edit = lineEditOf(widget))
        return edit->text();
    return {};
}

void TfrmScheda::setFieldText(const QString &control, const QString &text)
{
    const int at = byName.value(control, -1);
    if (at < 0)
        return;
    QWidget *widget = bound.at(at).control;
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        // Only the two flag texts move a check box; anything else leaves it as it was.
        if (std::optional<bool> flag = ReadSiNoFlag(text))
            box->setChecked(*flag);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->setEditText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(text);
    }
}

void TfrmScheda::subMostraRecord(const Record &record)
{
    for (const Bound &field : std::as_const(bound))
        setFieldText(QString::fromLatin1(field.entry.control), record.text(field.index));
}

void TfrmScheda::subCompilaRecord(Record &record) const
{
    for (const Bound &field : bound)
        record.setText(field.index, fieldText(QString::fromLatin1(field.entry.control)));
}

void TfrmScheda::subNuovoRecord()
{
    for (const Bound &field : std::as_const(bound)) {
        const QString name = QString::fromLatin1(field.entry.control);
        if (auto *box = qobject_cast<QCheckBox *>(field.control)) {
            box->setChecked(false);
            continue;
        }
        if (auto *combo = qobject_cast<QComboBox *>(field.control))
            combo->setCurrentIndex(-1);
        setFieldText(name, field.entry.todayOnNew ? DateText(Today()) : field.entry.onNew);
    }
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
    const int at = byName.value(control, -1);
    if (at < 0)
        return;
    QWidget *field = bound.at(at).control;
    field->setFocus(Qt::OtherFocusReason);
    // After a message box the window may not be active yet: the highlight moves now.
    ShowHighlightOf(field);
}

bool TfrmScheda::requireText(const char *control, const QString &message)
{
    const QString name = QString::fromLatin1(control);
    if (!TrimText(fieldText(name)).isEmpty())
        return true;
    ShowWarning(message);
    focusField(name);
    return false;
}

QString TfrmScheda::archivePath() const
{
    if (lblFile)
        return TrimText(lblFile->text());
    return ProgramFolder() + row.fileName;
}

void TfrmScheda::normaliseMoneyFields()
{
    for (const Bound &field : std::as_const(bound)) {
        if (field.entry.kind == FieldKind::Money)
            leaveField(field.control, FieldKind::Money);
    }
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
    for (const SchedaCheck &check : std::as_const(row.checks)) {
        const bool passed = check.custom ? check.custom() : requireText(check.control, check.message);
        if (!passed)
            return;
    }
    // A money field still being typed in is stored as leaving it would show it, never
    // as a lone "," or "1,2,3" that no amount can be read from.
    normaliseMoneyFields();

    Record record = buffer ? *buffer : Record(*row.layout);
    subCompilaRecord(record);
    const ArchiveFile archive(archivePath(), *row.layout);
    const int position = shownPosition();
    if (position > 0) {
        if (!archive.overwrite(position, record)) {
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
    for (const QString &control : std::as_const(row.duplicateClears))
        setFieldText(control, QString());
    if (!row.attachmentKey.isEmpty())
        WriteAttachmentLabels(this, AttachmentSlots());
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
