#pragma once

#include <QObject>

#include <functional>

class QLineEdit;

// Key rules of a read-only field whose value comes from a dialog (the date fields and
// the file fields): Backspace or Delete empty it, any other key runs the dialog and
// types nothing. Bare modifier and lock keys, and Tab, keep their usual meaning so the
// focus can still leave the field.
class ReadOnlyFieldKeys : public QObject
{
    Q_OBJECT
public:
    // Installs the rules on field (made read-only); the filter is owned by the field.
    ReadOnlyFieldKeys(QLineEdit *field, std::function<void()> runDialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *field;
    std::function<void()> runDialog;
};
