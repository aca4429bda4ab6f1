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

TypingLimit::TypingLimit(QLineEdit *lineEdit, int limit, Accepts what)
    : QValidator(lineEdit), edit(lineEdit), maximum(limit), accepts(what), current(lineEdit->text()),
      currentOthers(notDigits(current))
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        current = text;
        currentOthers = notDigits(text);
    });
    edit->setValidator(this);
}

QValidator::State TypingLimit::validate(QString &input, int &position) const
{
    // A text the program sets leaves the edit unmodified (setText clears its undo history
    // first): it is taken whole. Judging it would also leave the edit marked as holding
    // unacceptable input, and the edit would then let the next refused edit through.
    if (!edit->isModified())
        return Acceptable;
    if (accepts == Accepts::Digits && notDigits(input) > currentOthers)
        return Invalid;
    if (input.size() <= maximum || input.size() <= current.size())
        return Acceptable;
    // The edit put text in before the caret: what follows the caret was there before.
    const QStringView after = QStringView(input).mid(position);
    if (!QStringView(current).endsWith(after))
        return Invalid;
    const QStringView before = QStringView(current).left(current.size() - after.size());
    const qsizetype start = std::mismatch(before.begin(), before.end(), input.cbegin(), input.cbegin() + position).first -
                            before.begin();
    const qsizetype room = std::clamp<qsizetype>(maximum - start - after.size(), 0, position - start);
    const QString fitted = input.left(start + room) + after.toString();
    if (fitted == current)
        return Invalid;
    input = fitted;
    position = int(start + room);
    return Acceptable;
}
