#include "common/fields/TypingLimit.h"

#include "common/records/TextRoutines.h"

#include <QLineEdit>

#include <algorithm>

namespace {

qsizetype notDigits(const QString &text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return !IsAsciiDigit(c); });
}

} // namespace

TypingLimit::TypingLimit(QLineEdit *edit, int limit, Accepts what)
    : QValidator(edit), maximum(limit), accepts(what), current(edit->text().size()),
      currentOthers(notDigits(edit->text()))
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        current = text.size();
        currentOthers = notDigits(text);
    });
    edit->setValidator(this);
}

QValidator::State TypingLimit::validate(QString &input, int &) const
{
    if (input.size() > maximum && input.size() > current)
        return Invalid;
    if (accepts == Accepts::Digits && notDigits(input) > currentOthers)
        return Invalid;
    return Acceptable;
}
