#pragma once

#include "common/fields/SchedaField.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class RecordLayout;

// A toolbar command. The family knows every command of the archive windows (picture,
// label, hint and, where it is the family's own, the action); a member names its
// commands in order and gives what differs. "|" starts a new group, "lblPosizione"
// places the position between the arrows.
struct SchedaCommand {
    QString name;
    QString hint = {};                 // empty: the family's hint
    std::function<void()> action = {}; // empty: the family's action (none for a member's own)
    QString label = {};                // text under the picture; empty: the family's
    bool wide = false;                 // a wide button: the picture and the label side by side
};

// A picture button beside a field (the checks, e-mail, imports).
struct SchedaButton {
    QString name;
    QRect geometry;                    // in its panel
    QString picture;
    QString hint;
    std::function<void()> action;
    QString panel = {};                // objectName of a panel in panRecord; empty: panRecord
};

// A section of a card shown one at a time: a panel, and in the tab row above the panels a
// pair of pictures at one place, the blue one shown (clickable) while another section is,
// the red one while this one is. Fields, buttons and decorations name the panel "pan" +
// name as theirs.
struct SchedaSection {
    QString name;       // "Generali": panGenerali, bluGenerali, redGenerali
    QString pictures;   // resource stem: + "_blu.svg" and + "_red.svg"
    QString hint;       // of the blue picture
    QString firstField; // focused when the blue picture is clicked
    QColor background;
};

// A shape of the card drawn behind the fields: a rectangle (filled, stroked where a stroke
// is given, with a centred text where one is given) or a picture. The mouse over it clears
// the status line, as over the card's background.
struct SchedaDecoration {
    QString name;
    QRect geometry;                    // in its panel
    QString panel = {};                // objectName of a panel in panRecord; empty: panRecord
    QColor fill = {};
    QColor stroke = {};
    QString text = {};                 // white Verdana 12, centred
    QString picture = {};              // a resource: a picture instead of a rectangle
};

// A Save check: either a required field (its trimmed text must not be empty; else the
// warning and the focus go to it) or a check of the member's own that reports itself and
// answers whether the save may go on.
struct SchedaCheck {
    QString control = {};
    QString message = {};
    std::function<bool()> custom = {};
};

// The navigation group of every archive window: first, back, the position, forward, last.
QList<SchedaCommand> NavigationCommands();

// The warning of a Save check: "Attenzione: per salvare la scheda è necessario indicare "
// and what is missing; and the check of a required field with it.
QString RequiredMessage(const QString &what);
SchedaCheck RequiredField(const QString &control, const QString &what);

// The caller's side of a document-folder dialog (TfrmCartella::Run): refuses a new card,
// else shows the folder of the given position.
using FolderDialogRun = void (*)(QWidget *owner, const QString &position);

// What one archive window is: its row of differences from the family.
struct SchedaMember {
    QString objectName;                // "frmAnagrafica"
    QString title;                     // caption after " Causaria - "
    const RecordLayout *layout = nullptr;
    QString fileName;                  // in the program folder; empty for a yearly archive,
                                       // whose path is the hidden lblFile (see openYear)
    QString yearExtension;             // a yearly archive's extension: ".ser"
    QList<SchedaField> fields;
    QList<QStringList> enterChains;    // empty: every typed field in table order
    bool chainWraps = false;           // that default chain leads from its last field to the first
    QString firstField;                // focus of a new card; empty: the chain's first
    QList<SchedaCommand> commands;
    QList<SchedaButton> buttons;
    QList<SchedaCheck> checks;
    QString readyText = QStringLiteral("Pronto per archiviare una nuova scheda...");
    QString appendedText = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    QString attachmentKey;             // the attachment dialog's key, which also gives the window
                                       // the six hidden slot labels (emptied by New and
                                       // Duplicate); empty: no attachments
    FolderDialogRun folderDialog = nullptr; // the folder command's dialog; none: no folder
    QString helpTitle;
    QString helpText;
    int recordHeight = 600;            // height of panRecord
    QColor windowTop = QColor(0x40, 0x8A, 0xB3); // the window's vertical gradient
    QColor windowBottom = Qt::white;
    QColor cardColour = {};            // panRecord's fill; none: the family's light gradient
    // The sections, in the order of their tabs; the first is shown by New. None: the card
    // is one panel.
    QList<SchedaSection> sections;
    QRect sectionArea = {};            // the panels' place in panRecord; the tabs stand on it
    QList<SchedaDecoration> decorations;
    bool toolbarAtSide = false;        // the commands stand top to bottom left of the card,
                                       // each picture with its label beside it; the arrows
                                       // and the position share a row
    bool duplicateOpensArchive = false; // Duplicate opens (creates) the archive once the
                                        // position is emptied, and stops there on a failure

    // The lifecycle, where the family's own steps are not all. Each may be empty.
    // Draws the member's panels and decorations into panRecord before the fields are made
    // (a field names its panel in its row).
    std::function<void(QWidget *panRecord)> makeCard;
    // A start panel beside the card (the deadline window's year panel): panAvvio, of the
    // size of panContainer, drawn here by the member. With one, a show from hidden shows
    // it instead of the card, with the window's own caption; openCard() shows the card on
    // a blank new card; a close returns to the start panel and the caption, the card's
    // fields kept.
    std::function<void(QWidget *panAvvio)> makeStartPanel;
    // Showing the window from hidden: empty starts a blank new card (with a start panel:
    // nothing more); else the member's own start, which starts a card when it is ready.
    std::function<void()> startShown;
    std::function<void()> onShow;        // after the start
    std::function<void()> onClose;       // before the launcher is shown again
    std::function<void()> beforeChecks;  // Save, before the checks
    std::function<void()> beforeCompile; // Save, after the checks and the money fields,
                                         // before the record is compiled from the card
};
