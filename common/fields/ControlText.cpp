/*
 * Reads the text a named control shows by trying each widget kind in turn, then trims it. A null
 * window, a missing control or an unlisted kind logs a warning and gives an empty text.
 */
#include "common/fields/ControlText.h"

#include "common/records/TextRoutines.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString ControlText(const QWidget *window, const QString &name)
{
    // findChild searches every descendant, so the first control with this name anywhere under the
    // window is the one read.
    const QWidget *control = window ? window->findChild<QWidget *>(name) : nullptr;
    QString text;
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        text = edit->text();
    else if (auto *combo = qobject_cast<const QComboBox *>(control))
        text = combo->currentText();
    else if (auto *label = qobject_cast<const QLabel *>(control))
        text = label->text();
    else if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        text = plain->toPlainText();
    else if (auto *rich = qobject_cast<const QTextEdit *>(control))
        text = rich->toPlainText();
    else if (auto *button = qobject_cast<const QAbstractButton *>(control))
        text = button->text();
    else
        qWarning("no control named %s to read", qPrintable(name));
    return TrimText(text);
}
