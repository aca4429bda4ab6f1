#pragma once

#include "common/scheda/SchedaMember.h"

#include <functional>

class QLabel;
class QWidget;

// The action a command runs when clicked (none: the command does nothing), and where its
// hint goes.
using CommandAction = std::function<std::function<void()>(const SchedaCommand &command)>;
using CommandHint = std::function<void(QWidget *command, const QString &hint)>;

// Fills an archive window's toolbar bar with the member's commands in order: each a
// picture that takes no focus ("cmdNuovo" shows cmd_nuovo.svg) with its label under it,
// the family's label and hint where the member gives none; a wide command shows its picture
// and label side by side on a button face; "|" a separating line;
// "lblPosizione" the position label, which is returned (null when there is none).
// A toolbar at the side stacks the commands top to bottom, each label beside its
// picture, and puts the commands without a label (the arrows) and the position in rows.
QLabel *MakeSchedaToolbar(QWidget *bar, const QList<SchedaCommand> &commands, const CommandAction &actionOf,
                          const CommandHint &hint, bool atSide = false);
