#include "common/fields/FieldControls.h"

#include "common/fields/FieldFilters.h"
#include "common/fields/FileField.h"
#include "common/fields/TfrmCalendario.h"
#include "common/fields/TypingLimit.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The caption of a typed field, above it or ending just left of it: "txtCognome" has
// "lblCognome".
void makeFieldCaption(QWidget *panel, const SchedaField &entry, const QString &control)
{
    auto *caption = new QLabel(entry.caption, panel);
    caption->setObjectName(QStringLiteral("lbl") + control.mid(3));
    caption->setFont(PixelFont(QStringLiteral("Verdana"), 12));
    caption->setStyleSheet(QStringLiteral("color: #1F3A5A;"));
    caption->adjustSize();
    const QRect place = entry.geometry;
    if (entry.captionAt == CaptionAt::Left)
        caption->move(place.x() - 8 - caption->width(), place.y() + (place.height() - caption->height()) / 2);
    else
        caption->move(place.x(), place.y() - 18);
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


// A radio choice: its buttons stacked one a row in the panel named by the field's control.
// A panel the card has drawn already (with its pictures) takes them in the field's
// geometry; otherwise a bare panel is made at that geometry and they fill it.
QWidget *makeRadioChoice(QWidget *panel, const SchedaField &entry)
{
    auto *choice = panel->findChild<QWidget *>(entry.controlName(), Qt::FindDirectChildrenOnly);
    QRect stack = entry.geometry;
    if (!choice) {
        choice = new QWidget(panel);
        choice->setGeometry(entry.geometry);
        stack.moveTopLeft(QPoint(0, 0));
    }
    const int pitch = entry.choices.isEmpty() ? 0 : stack.height() / int(entry.choices.size());
    for (qsizetype i = 0; i < entry.choices.size(); ++i) {
        auto *button = new QRadioButton(entry.choices.at(i), choice);
        button->setObjectName(entry.choiceControls.value(i));
        button->setFont(PixelFont(QStringLiteral("Verdana"), 12, true));
        button->setGeometry(stack.x(), stack.y() + int(i) * pitch, stack.width(), pitch);
    }
    return choice;
}

void makeFileButtons(const SchedaField &entry, QWidget *panel, QLineEdit *path, const FieldHintSink &hint)
{
    const QRect place = entry.geometry;
    auto *clear = MakeClickablePicture(panel, QStringLiteral("imgCancella01"), QStringLiteral(":/pictures/clear.svg"),
                                       QRect(place.right() + 7, place.y() + 1, 22, 22));
    QPushButton *browse = MakeButton(panel, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."),
                                     QRect(place.right() + 35, place.y() - 2, 86, 28));
    QPushButton *open = MakeButton(panel, QStringLiteral("btnApri"), QStringLiteral("Apri"),
                                   QRect(place.right() + 127, place.y() - 2, 86, 28));
    // Like the other field buttons they leave the focus, and its highlight, where it is.
    int at = 0;
    for (QWidget *button : {static_cast<QWidget *>(browse), static_cast<QWidget *>(open), static_cast<QWidget *>(clear)}) {
        button->setFocusPolicy(Qt::NoFocus);
        hint(button, entry.buttonHints.value(at++));
    }
    new FileField(path, browse, open, clear, FileField::KeyRules::WithKeys);
}

QWidget *makeTyped(const SchedaField &entry, QWidget *panel, int limit, const FieldHintSink &hint)
{
    const QString name = entry.controlName();
    const QRect place = entry.geometry;
    if (!entry.caption.isEmpty())
        makeFieldCaption(panel, entry, name);
    QWidget *highlight =
        entry.highlight == FieldHighlight::Behind ? makeFieldHighlight(panel, name, place) : nullptr;

    QLineEdit *edit = nullptr;
    QWidget *control = nullptr;
    if (entry.kind == FieldKind::CodeCombo || entry.kind == FieldKind::PickList || entry.kind == FieldKind::DigitPickList) {
        QComboBox *combo = makePickList(panel, entry.choices);
        edit = combo->lineEdit();
        control = combo;
    } else {
        edit = new QLineEdit(panel);
        control = edit;
    }
    control->setObjectName(name); // a recoloured field's style sheet names it
    control->setFont(PixelFont(QStringLiteral("Verdana"), 12, true));
    edit->setFont(control->font());
    edit->setAlignment(entry.alignment | Qt::AlignVCenter);
    control->setGeometry(place);
    if (highlight) {
        highlight->stackUnder(control);
        InstallHighlight(control, highlight);
    } else if (entry.highlight == FieldHighlight::Recoloured) {
        InstallGroundHighlight(control, entry.restingGround);
    }

    // The year field has a limit and a digits rule of its own.
    if (entry.kind != FieldKind::Year) {
        const bool digits = entry.kind == FieldKind::Digits || entry.kind == FieldKind::DigitPickList;
        new TypingLimit(edit, limit, digits ? TypingLimit::Accepts::Digits : TypingLimit::Accepts::Anything);
    }

    if (entry.kind == FieldKind::Date)
        MakeDateField(edit, entry.callerKey);
    else if (entry.kind == FieldKind::File)
        makeFileButtons(entry, panel, edit, hint);
    return control;
}

} // namespace

bool IsTypedKind(FieldKind kind)
{
    return kind != FieldKind::Hidden && kind != FieldKind::Label && kind != FieldKind::YesNo && kind != FieldKind::Radio;
}

QList<QRadioButton *> RadioButtons(QWidget *choice)
{
    return choice->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

// No button checked: auto-exclusive buttons refuse to uncheck the checked one.
void ClearRadioChoice(QWidget *choice)
{
    for (QRadioButton *button : RadioButtons(choice)) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

QWidget *MakeFieldControl(const SchedaField &entry, QWidget *panel, int limit, const FieldHintSink &hint)
{
    switch (entry.kind) {
    case FieldKind::Hidden: {
        auto *label = new QLabel(panel);
        label->hide();
        return label;
    }
    case FieldKind::Label: {
        // Large, in the height it is given, showing its design text until the program
        // writes it.
        auto *label = new QLabel(entry.caption, panel);
        label->setGeometry(entry.geometry);
        label->setFont(PixelFont(QStringLiteral("Verdana"), qMax(12, entry.geometry.height() * 3 / 4), true));
        label->setStyleSheet(QStringLiteral("color: #1F4E79;"));
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case FieldKind::Radio:
        return makeRadioChoice(panel, entry);
    case FieldKind::YesNo: {
        auto *box = new QCheckBox(entry.caption, panel);
        box->setFont(PixelFont(QStringLiteral("Verdana"), 12, true));
        box->setGeometry(entry.geometry);
        return box;
    }
    default:
        return makeTyped(entry, panel, limit, hint);
    }
}
