#pragma once

#include "common/fields/SchedaField.h"

#include <QList>

#include <functional>

class QRadioButton;
class QWidget;

// Where the hints of a field's controls go (a window's status line); given only hints
// that are not empty.
using FieldHintSink = std::function<void(QWidget *control, const QString &hint)>;

// Makes the control of a field by its kind, in panel, with what stands around it: the
// caption above a typed field ("lbl" + the name after its prefix), the highlight behind
// it ("eff" + the same), the typing limit, a date field's picker keys, a file field's
// buttons. Naming the control and its key and leaving rules are the field set's.
QWidget *MakeFieldControl(const SchedaField &entry, QWidget *panel, int limit, const FieldHintSink &hint);

// Whether fields of the kind are typed in: a caption, a highlight, key rules, an Enter step.
bool IsTypedKind(FieldKind kind);

// A radio choice's buttons in the order of its items, and all of them unchecked.
QList<QRadioButton *> RadioButtons(QWidget *choice);
void ClearRadioChoice(QWidget *choice);
