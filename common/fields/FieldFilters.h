#pragma once

#include <functional>

class QColor;
class QFocusEvent;
class QLineEdit;
class QString;
class QWidget;

// Small behaviours installed on a field as event filters, so that every window gets
// them the same way.

// Whether a focus-out is the user leaving the field: a dialog or a popup taking the
// focus is not, so the leaving actions (highlight off, normalising) wait.
bool IsLeavingField(const QFocusEvent &event);

// Shows the highlight (a rectangle behind the field) while the field has the focus.
// Losing the focus to a message box or a popup keeps it shown.
void InstallHighlight(QWidget *field, QWidget *highlight);
// The same with the field's own ground as the highlight: yellow while it has the focus,
// the resting colour otherwise, always in a sky-blue border. The field must have its
// objectName, which its style sheet names.
void InstallGroundHighlight(QWidget *field, const QColor &resting);

// Shows field's highlight (and puts out the window's other one) at once; a field without
// one only puts the other out. For a focus
// given while the window is inactive, which reaches the field only when the window is
// activated again, or never when no window manager activates it.
void ShowHighlightOf(QWidget *field);

// Selects the whole text when the field gains the focus holding exactly the given text,
// by any means, a click included, so that the first key typed replaces it. A field
// holding anything else behaves as any other: a click puts the caret where clicked.
void InstallSelectAllWhenFocusedOn(QLineEdit *field, const QString &text);

// Runs the action when Enter (main or keypad) is pressed in the field; the key goes no
// further, so it never presses a default button.
void InstallEnterAction(QWidget *field, std::function<void()> action);
