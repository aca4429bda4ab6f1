/*
 * Builds a window's fields from SchedaField rows and then stands between those controls and the
 * rest of the program. add makes each control and files it three ways: by its position in bound,
 * by name through byName, and by widget through byControl. On typed fields add also installs the
 * set itself as event filter, plus per-kind key filters and an Enter step that follows nextOf.
 * wireEnterChains fills nextOf and belongs after the adds, because its default chain is read from
 * bound. text and setText turn each kind of control into and from plain text, and blank,
 * duplicate, show and compile apply them over every bound field.
 */
#include "common/fields/FieldSet.h"

#include "common/fields/FieldControls.h"
#include "common/fields/FieldFilters.h"
#include "common/fields/KeyFilters.h"
#include "common/fields/YearField.h"
#include "common/platform/Clock.h"
#include "common/records/NameCheck.h"
#include "common/records/RecordLayout.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

const QString dateFieldHint =
    QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

// The line edit holding a field's text: the control itself, or a combo's own edit, which Qt gives
// as null for a non-editable combo; anything else gives null too, so callers check before use.
QLineEdit *lineEditOf(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return nullptr;
}

// Whether the pick list's text, trimmed, is one of its items by the field's match.
bool IsPickListItem(const QComboBox &combo, PickMatch match)
{
    // Only the field's text is trimmed, not the items. With Exact it must equal an item character
    // for character; otherwise both sides pass through LowerAZ and any item equal after that
    // counts.
    const QString text = TrimText(combo.currentText());
    if (match == PickMatch::Exact)
        return combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    const QString folded = LowerAZ(text);
    for (int i = 0; i < combo.count(); ++i) {
        if (LowerAZ(combo.itemText(i)) == folded)
            return true;
    }
    return false;
}

} // namespace

// The set is a child of root, so it lives as long as the window; with no layout every row gets
// index -1 and show and compile pass it by.
FieldSet::FieldSet(QWidget *rootWidget, const RecordLayout *recordLayout, HintSink hintSink)
    : QObject(rootWidget), root(rootWidget), layout(recordLayout), hints(std::move(hintSink))
{
}

void FieldSet::add(const QList<SchedaField> &entries)
{
    for (const SchedaField &entry : entries)
        add(entry);
}

void FieldSet::add(const SchedaField &entry)
{
    const QString name = entry.controlName();
    // -1 marks a row with no record field, which show and compile then skip.
    const int index = layout ? layout->indexOf(entry.field) : -1;
    Q_ASSERT_X(!layout || index >= 0, qPrintable(name), "not a field of the record");
    Q_ASSERT_X(!byName.contains(name), qPrintable(name), "two fields of one name");
    // An empty panel name puts the control straight in root; any other name must be a child of
    // root.
    QWidget *panel = entry.panel.isEmpty() ? root : root->findChild<QWidget *>(entry.panel);
    Q_ASSERT_X(panel, qPrintable(entry.panel), "no such panel");
    // The row's own maxLength wins when positive, then the record field's width, then 32767 when
    // there is no layout; e.g. maxLength 0 on a field of width 40 gives a limit of 40.
    const int limit = entry.maxLength > 0 ? entry.maxLength : index >= 0 ? layout->field(index).width : 32767;

    // The control's own parts send their hints through hint as well, so empty hints are dropped
    // and a set without a sink shows none.
    QWidget *control = MakeFieldControl(entry, panel, limit, [this](QWidget *widget, const QString &text) { hint(widget, text); });
    control->setObjectName(name);
    // The mouse over a field leaves the status line alone, unlike the background under it.
    control->setAttribute(Qt::WA_NoMousePropagation);
    // Only a date row without a hint of its own gets the calendar hint; any other empty hint is
    // dropped inside hint.
    hint(control, entry.kind == FieldKind::Date && entry.hint.isEmpty() ? dateFieldHint : entry.hint);
    // Both lookups store the position the entry is about to take, so they come before the append;
    // bound is only ever appended to, which keeps every stored position valid.
    byName.insert(name, int(bound.size()));
    byControl.insert(control, int(bound.size()));
    bound.append({entry, index, control});
    // Untyped kinds (check boxes, radio choices, labels and the like) get no key rules, no leaving
    // rules and no Enter step.
    if (!IsTypedKind(entry.kind))
        return;

    // An editable combo is the focus widget and hands keys to its line edit itself, so
    // its rules sit on the combo. The Enter step is installed after them, so that it sees
    // Enter first.
    control->installEventFilter(this);
    // The successor is looked up when Enter is pressed, not now, so chains wired after the adds
    // still apply; a name with no successor yields an empty name, for which control returns null
    // and Enter does nothing.
    const auto moveOn = [this, name] {
        if (QWidget *next = this->control(nextOf.value(name)))
            next->setFocus(Qt::TabFocusReason); // selects the text, as Tab would
    };
    switch (entry.kind) {
    case FieldKind::Digits:
    case FieldKind::DigitPickList:
        // Its typing limit refuses pasted non-digits; a longer text put there stays whole.
        control->installEventFilter(new NumericKeyFilter(NumericKeyFilter::Accepts::Digits,
                                                         [moveOn](QWidget *) { moveOn(); }, control));
        break;
    case FieldKind::Money:
        // Digits and a comma pass; Enter runs moveOn.
        InstallMoneyKeyFilter(control, [moveOn](QWidget *) { moveOn(); });
        // The default amount is typed over, not typed after.
        if (QLineEdit *edit = lineEditOf(control))
            InstallSelectAllWhenFocusedOn(edit, EmptyMoneyText);
        break;
    case FieldKind::Year:
        InstallYearField(qobject_cast<QLineEdit *>(control), moveOn);
        break;
    case FieldKind::Date:
    case FieldKind::File:
        // Enter is one of the keys that run their dialog.
        break;
    default:
        // Enter never reaches a field, in a chain or not.
        InstallEnterAction(control, moveOn);
        break;
    }
}

void FieldSet::hint(QWidget *widget, const QString &text) const
{
    if (hints && !text.isEmpty())
        hints(widget, text);
}

// With no chain given, the typed fields in the order they were added form one chain. wraps appends
// the first name again only when there are at least two, so a lone field never leads to itself;
// e.g. A, B, C with wraps give A to B, B to C, C to A.
void FieldSet::wireEnterChains(QList<QStringList> chains, bool wraps)
{
    if (chains.isEmpty()) {
        QStringList chain;
        for (const Bound &field : std::as_const(bound)) {
            if (IsTypedKind(field.entry.kind))
                chain.append(field.entry.controlName());
        }
        if (wraps && chain.size() > 1)
            chain.append(chain.first());
        chains.append(chain);
    }
    // A chain may end where another begins (the last field of a section leads back to
    // its first).
    for (const QStringList &chain : std::as_const(chains)) {
        // A name that appears in two chains keeps the successor from the later one, since each
        // insert overwrites the earlier pair.
        for (qsizetype i = 0; i + 1 < chain.size(); ++i)
            nextOf.insert(chain.at(i), chain.at(i + 1));
    }
    // Empty when the first chain is empty.
    first = chains.first().value(0);
}

const FieldSet::Bound *FieldSet::find(const QString &control) const
{
    const int at = byName.value(control, -1);
    // The pointer is into bound, and a later add may move bound's storage, so it is not kept
    // across adds.
    return at < 0 ? nullptr : &bound.at(at);
}

const FieldSet::Bound *FieldSet::find(QObject *control) const
{
    const int at = byControl.value(control, -1);
    return at < 0 ? nullptr : &bound.at(at);
}

// Falls back to any child of root with that name, so a chain can end on a button; ExpectName
// reports a name found nowhere.
QWidget *FieldSet::control(const QString &name) const
{
    if (const Bound *field = find(name))
        return field->control;
    if (name.isEmpty())
        return nullptr;
    QWidget *other = root->findChild<QWidget *>(name);
    ExpectName(other, "FieldSet::control", name);
    return other;
}

const SchedaField *FieldSet::entry(const QString &control) const
{
    const Bound *field = find(control);
    return field ? &field->entry : nullptr;
}

QStringList FieldSet::controlNames() const
{
    QStringList names;
    for (const Bound &field : bound)
        names.append(field.entry.controlName());
    return names;
}

QString FieldSet::text(const QString &control) const
{
    const Bound *field = find(control);
    ExpectName(field, "FieldSet::text", control);
    if (!field)
        return {};
    QWidget *widget = field->control;
    // Check boxes are tested before the radio kind and labels before line edits; an editable combo
    // reads through its line edit, and a non-editable one reads empty.
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return SiNoFlag(box->isChecked());
    if (field->entry.kind == FieldKind::Radio) {
        const QList<QRadioButton *> buttons = RadioButtons(widget);
        // The checked button's position picks the choice text; e.g. with choices X and Y and the
        // second button checked it reads Y, and with none checked it reads empty.
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->isChecked())
                return field->entry.choices.value(i);
        }
        return {};
    }
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (QLineEdit *edit = lineEditOf(widget))
        return edit->text();
    return {};
}

FieldReader FieldSet::reader() const
{
    return [this](const QString &control) { return text(control); };
}

FieldWriter FieldSet::writer()
{
    return [this](const QString &control, const QString &text) { setText(control, text); };
}

void FieldSet::setText(const QString &control, const QString &text)
{
    const Bound *field = find(control);
    ExpectName(field, "FieldSet::setText", control);
    if (!field)
        return;
    QWidget *widget = field->control;
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        // Only the two flag texts move a check box; anything else leaves it as it was.
        if (std::optional<bool> flag = ReadSiNoFlag(text))
            box->setChecked(*flag);
    } else if (field->entry.kind == FieldKind::Radio) {
        // Only an item's exact text checks its button; anything else leaves them as they were.
        const qsizetype at = field->entry.choices.indexOf(text);
        // The button is found by the same position that text uses to read a choice.
        if (at >= 0)
            RadioButtons(widget).value(at)->setChecked(true);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // A combo gets its edit text directly, so its current item is not looked up or changed by
        // this call.
        combo->setEditText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(text);
    }
}

void FieldSet::blank()
{
    for (const Bound &field : std::as_const(bound)) {
        // keptOnNew fields carry over unchanged from the card shown before.
        if (field.entry.keptOnNew)
            continue;
        if (auto *box = qobject_cast<QCheckBox *>(field.control)) {
            box->setChecked(false);
            continue;
        }
        if (field.entry.kind == FieldKind::Radio) {
            ClearRadioChoice(field.control);
            continue;
        }
        // The pick is dropped first, then the new-card text becomes the edit text, so a pick list
        // shows that text with no item chosen; todayOnNew takes precedence over onNew.
        if (auto *combo = qobject_cast<QComboBox *>(field.control))
            combo->setCurrentIndex(-1);
        setText(field.entry.controlName(), field.entry.todayOnNew ? DateText(Today()) : field.entry.onNew);
    }
}

void FieldSet::dropPicks()
{
    // Only combos are touched; the card still shows the same texts afterwards.
    for (const Bound &field : std::as_const(bound)) {
        if (auto *combo = qobject_cast<QComboBox *>(field.control)) {
            // Dropping the pick empties the edit text, which is put back.
            const QString kept = combo->currentText();
            combo->setCurrentIndex(-1);
            combo->setEditText(kept);
        }
    }
}

void FieldSet::duplicate()
{
    // Picks are dropped before the rules run, so Keep leaves a combo's text but no item chosen;
    // every other rule goes through setText with the same per-kind handling.
    dropPicks();
    for (const Bound &field : std::as_const(bound)) {
        const DuplicateRule &rule = field.entry.onDuplicate;
        switch (rule.what) {
        case DuplicateRule::Keep:
            break;
        case DuplicateRule::Empty:
            setText(field.entry.controlName(), QString());
            break;
        case DuplicateRule::Today:
            setText(field.entry.controlName(), DateText(Today()));
            break;
        case DuplicateRule::Text:
            setText(field.entry.controlName(), rule.text);
            break;
        }
    }
}

void FieldSet::show(const Record &record)
{
    for (const Bound &field : std::as_const(bound)) {
        // Only fields bound to the layout are written, each from the record's text at its index.
        if (field.index >= 0)
            setText(field.entry.controlName(), record.text(field.index));
    }
}

void FieldSet::compile(Record &record) const
{
    for (const Bound &field : bound) {
        if (field.index >= 0)
            record.setText(field.index, text(field.entry.controlName()));
    }
}

void FieldSet::focus(const QString &control)
{
    const Bound *field = find(control);
    ExpectName(field, "FieldSet::focus", control);
    if (!field)
        return;
    QWidget *target = field->control;
    if (field->entry.kind == FieldKind::Radio) {
        // The panel takes no keys: its checked button does, or the first when none is.
        const QList<QRadioButton *> buttons = RadioButtons(target);
        const auto checked = std::find_if(buttons.cbegin(), buttons.cend(), [](QRadioButton *b) { return b->isChecked(); });
        // A choice with no buttons leaves the focus where it was.
        target = checked != buttons.cend() ? *checked : buttons.value(0, nullptr);
        if (!target)
            return;
    }
    target->setFocus(Qt::OtherFocusReason);
    // After a message box the window may not be active yet: the highlight moves now.
    ShowHighlightOf(target);
}

void FieldSet::normaliseMoney()
{
    // Runs leave on each money field, so text read afterwards is already in NormalizeMoneyText's
    // form, even for a field that still has the focus.
    for (const Bound &field : std::as_const(bound)) {
        if (field.entry.kind == FieldKind::Money)
            leave(field);
    }
}

bool FieldSet::eventFilter(QObject *watched, QEvent *event)
{
    // Events of objects that are not bound controls fall through untouched; for bound ones only a
    // swallowed key press is stopped.
    const Bound *field = find(watched);
    if (!field)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (swallowsKey(*field, *static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::KeyRelease:
        afterKeyRelease(field->control, field->entry.kind);
        break;
    case QEvent::FocusOut:
        // Leaving first normalises by kind, then the row's onLeave rewrites that result; a focus
        // lost to window activation or a popup does neither.
        if (IsLeavingField(*static_cast<QFocusEvent *>(event))) {
            leave(*field);
            if (field->entry.onLeave) {
                const QString name = field->entry.controlName();
                setText(name, field->entry.onLeave(text(name)));
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool FieldSet::swallowsKey(const Bound &field, const QKeyEvent &key) const
{
    // A row's own keyPasses replaces the kind rule entirely, even for a pick list.
    if (field.entry.keyPasses)
        return !field.entry.keyPasses(key);
    // A pick list takes no typing: only the keys that edit what is there pass.
    return field.entry.kind == FieldKind::PickList && !IsEditingKey(key.key());
}

void FieldSet::afterKeyRelease(QWidget *control, FieldKind kind)
{
    QLineEdit *edit = lineEditOf(control);
    if (!edit)
        return;
    QString text;
    // Runs on every key release of a code or email field. The text is written back only when it
    // differs, so a release that changes nothing leaves the caret and edit history alone.
    if (kind == FieldKind::Code || kind == FieldKind::CodeCombo)
        text = UpperAZ(TrimText(edit->text()));
    else if (kind == FieldKind::Email)
        text = TrimText(edit->text());
    else
        return;
    if (text != edit->text()) {
        const int cursor = edit->cursorPosition();
        edit->setText(text);
        // The caret goes back to its old place, clamped to the new length; e.g. a caret at 6 in a
        // text that shrinks to 5 characters ends at 5.
        edit->setCursorPosition(qMin(cursor, int(text.size())));
    }
}

void FieldSet::leave(const Bound &field)
{
    const FieldKind kind = field.entry.kind;
    if (kind == FieldKind::Digits) {
        // Blanks that reached a digits field some other way than typing are not a number.
        QLineEdit *edit = lineEditOf(field.control);
        if (edit && !edit->text().isEmpty() && TrimText(edit->text()).isEmpty())
            edit->clear();
    } else if (kind == FieldKind::Money) {
        if (QLineEdit *edit = lineEditOf(field.control))
            edit->setText(NormalizeMoneyText(edit->text()));
    } else if (kind == FieldKind::PickList || kind == FieldKind::DigitPickList) {
        auto *combo = qobject_cast<QComboBox *>(field.control);
        // A pick list or digit pick list whose text is not one of its items by the row's match is
        // emptied on leaving; fields of other kinds keep what they hold.
        if (combo && !IsPickListItem(*combo, field.entry.pickMatch))
            combo->setEditText(QString());
    }
}
