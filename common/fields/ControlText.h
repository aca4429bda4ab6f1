#pragma once

#include <QString>

class QWidget;

// The trimmed text a window's control shows now, found by its name: edits, combo
// edits, labels and memos. A window without such a control gives an empty text.
QString ControlText(const QWidget *window, const QString &name);
