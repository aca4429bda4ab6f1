#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class RecordLayout;

// How a field of an archive window takes its input (the same kind in every window).
enum class FieldKind {
    Plain,    // free text
    Code,     // free text, upper-cased (A to Z) and trimmed at every key release
    Email,    // free text, trimmed at every key release
    Digits,   // only digits can be typed
    Money,    // only digits and "," can be typed; normalised when left
    CodeCombo, // editable pick list of codes, with the rules of a code field
    PickList, // chosen from its list only; a text that matches no item is cleared when left
    YesNo,    // check box stored as "Sì" or "No"
    Date,     // read-only date: Backspace or Delete empty it, any other key (Enter too) opens
              // the date picker, which writes under the field's caller key
    File,     // read-only path to one document, with "Sfoglia...", "Apri" and a clear picture
              // beside it; Backspace or Delete empty it, any other key browses
    Hidden,   // hidden label: values the window keeps for itself
};

// One row of a member's field table: where a record field is shown and how it is typed.
struct SchedaField {
    const char *field;            // the record field
    const char *control;          // the control's objectName; its highlight is "eff" + the rest
    FieldKind kind = FieldKind::Plain;
    QString caption = {};         // shown above the field (a check box's own text)
    QRect geometry = {};          // in panRecord
    QString onNew = {};           // the text of a blank new card
    bool todayOnNew = false;      // a blank new card shows today's date
    int maxLength = 0;            // typing limit; 0 is the record field's width
    QStringList choices = {};     // the items of a pick list
    QString callerKey = {};       // a date field's key with the date picker
    QStringList buttonHints = {}; // a file field's hints: browse, open, clear
};

// A toolbar command. The family knows every command of the archive windows (picture,
// label, hint and, where it is the family's own, the action); a member names its
// commands in order and gives what differs. "|" starts a new group, "lblPosizione"
// places the position between the arrows.
struct SchedaCommand {
    const char *name;
    QString hint = {};                 // empty: the family's hint
    std::function<void()> action = {}; // empty: the family's action (none for a member's own)
    QString label = {};                // text under the picture; empty: the family's
};

// A picture button beside a field (the checks, e-mail, imports).
struct SchedaButton {
    const char *name;
    QRect geometry;                    // in panRecord
    QString picture;
    QString hint;
    std::function<void()> action;
};

// A Save check: either a required field (its trimmed text must not be empty; else the
// warning and the focus go to it) or a check of the member's own that reports itself and
// answers whether the save may go on.
struct SchedaCheck {
    const char *control = nullptr;
    QString message = {};
    std::function<bool()> custom = {};
};

// The caller's side of a document-folder dialog (TfrmCartella::Run): refuses a new card,
// else shows the folder of the given position.
using FolderDialogRun = void (*)(QWidget *owner, const QString &position);

// What one archive window is: its row of differences from the family.
struct SchedaMember {
    QString objectName;                // "frmAnagrafica"
    QString title;                     // caption after " Causaria - "
    const RecordLayout *layout = nullptr;
    QString fileName;                  // in the program folder; empty for a yearly archive (lblFile)
    QList<SchedaField> fields;
    QStringList enterChain;            // empty: every visible field in table order
    bool chainWraps = false;           // Enter in the last field returns to the first
    QString firstField;                // focus of a new card; empty: the chain's first
    QList<SchedaCommand> commands;
    QList<SchedaButton> buttons;
    QList<SchedaCheck> checks;
    QString readyText = QStringLiteral("Pronto per archiviare una nuova scheda...");
    QString appendedText = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    QStringList duplicateClears;       // controls emptied by Duplicate (with the attachment slots)
    QString attachmentKey;             // the attachment dialog's key, which also gives the window
                                       // the six hidden slot labels; empty: no attachments
    FolderDialogRun folderDialog = nullptr; // the folder command's dialog; none: no folder
    QString helpTitle;
    QString helpText;
    int recordHeight = 600;            // height of panRecord
};
