#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QKeyEvent;

// How a field takes its input: the same kind behaves the same in every window and dialog.
// A new kind is one more value here and its cases in FieldSet (making the control,
// reading and writing its text, its key and leaving rules).
enum class FieldKind {
    Plain,     // free text
    Code,      // free text, upper-cased (A to Z) and trimmed at every key release
    Email,     // free text, trimmed at every key release
    Digits,    // only digits can be typed
    Year,      // a year of a yearly archive: the year field's keys (YearField.h), at most four
               // digits, Enter along the chain
    Money,     // only digits and "," can be typed; normalised when left
    CodeCombo, // editable pick list of codes, with the rules of a code field
    PickList,  // chosen from its list only; a text that matches no item is cleared when left
    DigitPickList, // a pick list of numbers ("01" to "31"): digits typed as in a digits field,
                   // a pasted non-digit refused; a text that matches no item cleared when left
    YesNo,     // check box stored as "Sì" or "No"
    Date,      // read-only date: Backspace or Delete empty it, any other key (Enter too) opens
               // the date picker, which writes under the field's caller key
    File,      // read-only path to one document, with "Sfoglia...", "Apri" and a clear picture
               // beside it; Backspace or Delete empty it, any other key browses
    Radio,     // one record field chosen by radio buttons, one per item of `choices`, named by
               // `choiceControls` and stacked in a panel named by `control`; it reads as the
               // checked item's text (empty when none), and only an item's exact text checks one
    Label,     // a label shown large on the card, written only by the program (the open year);
               // its caption is its text at design
    Hidden,    // hidden label: values the window keeps for itself
};

// How a pick list's text, trimmed, is matched with its items when the field is left:
// exactly, or with A to Z lower-cased on both sides ("  marzo" is "Marzo").
enum class PickMatch { Exact, FoldedAZ };

// What Duplicate does to a field: keeps it (the default), empties it, sets today's date
// or sets a given text. A pick list loses its pick whatever the rule.
struct DuplicateRule {
    enum What { Keep, Empty, Today, Text };
    What what = Keep;
    QString text = {};
};

// Where a typed field's caption stands: above it, or on its left with its end near the field.
enum class CaptionAt { Above, Left };

// How a typed field shows that it has the focus: a yellow rectangle behind it, its own
// ground turned yellow (sky-blue border, its resting colour when it is left), or not at all.
enum class FieldHighlight { Behind, Recoloured, None };

// One row of a field table: where a field is shown and how it is typed. In a window with a
// record, `field` is the record field; in a dialog without one it only names the field.
struct SchedaField {
    QString field;
    QString control = {};         // the control's objectName; empty: "txt" + field. Its
                                  // caption is "lbl" and its highlight "eff" + the rest
    FieldKind kind = FieldKind::Plain;
    QString caption = {};         // shown above the field or on its left (captionAt); a check
                                  // box's own text; a shown label's text until the program
                                  // writes it; none if empty
    QRect geometry = {};          // in its panel
    QString onNew = {};           // the text of a blank new card
    bool todayOnNew = false;      // a blank new card shows today's date
    int maxLength = 0;            // typing limit; 0 is the record field's width
    QStringList choices = {};     // the items of a pick list or a radio choice
    QString callerKey = {};       // a date field's key with the date picker
    QStringList buttonHints = {}; // a file field's hints: browse, open, clear
    QString hint = {};            // the status-line hint of the field itself (a date field
                                  // has the family's when none is given)
    bool keptOnNew = false;       // a blank new card leaves it as it is
    DuplicateRule onDuplicate = {};
    QString panel = {};           // objectName of the panel that holds it; empty: the set's own
    FieldHighlight highlight = FieldHighlight::Behind;
    QColor restingGround = QColor(0xF0, 0xF8, 0xFF); // a recoloured field's ground at rest
    CaptionAt captionAt = CaptionAt::Above;
    Qt::Alignment alignment = Qt::AlignLeft; // of the text in a typed field
    QStringList choiceControls = {}; // a radio choice's button names, one per item
    // A key rule of the field's own, in place of its kind's: whether a key pressed reaches
    // the field (Enter never does: it moves along the chain).
    std::function<bool(const QKeyEvent &)> keyPasses = {};
    // A leaving rule of the field's own, after its kind's: the text it shows once left
    // (a start number normalised, blanks emptied).
    std::function<QString(const QString &text)> onLeave = {};
    PickMatch pickMatch = PickMatch::Exact;

    // The control's name: the one given, else "txt" + the field.
    QString controlName() const { return control.isEmpty() ? QStringLiteral("txt") + field : control; }
};
