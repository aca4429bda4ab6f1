#pragma once

#include <QValidator>

class QLineEdit;

// Limits typing to a number of characters as a maximum length does, without cutting a
// longer text that a record, an import or a settings file puts there (setMaxLength would
// cut it at once): what is typed or pasted keeps the part that fits, from the caret, and
// drops the rest; a text put there from elsewhere is kept whole until it is edited, and
// an edit can shorten it but never lengthen it.
// A digits-only limit also refuses an edit that adds anything but the digits 0 to 9 (a
// paste), while a text put there from elsewhere keeps what it holds and can be edited.
class TypingLimit : public QValidator
{
public:
    enum class Accepts { Anything, Digits };

    // Installs itself as the edit's validator.
    TypingLimit(QLineEdit *edit, int limit, Accepts accepts = Accepts::Anything);

    State validate(QString &input, int &position) const override;

private:
    QLineEdit *edit;
    int maximum;
    Accepts accepts;
    QString current;
    qsizetype currentOthers = 0; // characters that are not digits
};
