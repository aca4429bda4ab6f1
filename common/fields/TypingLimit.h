#pragma once

#include <QValidator>

class QLineEdit;

// Limits typing to a number of characters without cutting a longer text that a record,
// an import or a settings file puts there (setMaxLength would cut it at once): an edit
// that makes the text longer than the limit is refused, one that shortens it is not.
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
    int maximum;
    Accepts accepts;
    qsizetype current = 0;
    qsizetype currentOthers = 0; // characters that are not digits
};
