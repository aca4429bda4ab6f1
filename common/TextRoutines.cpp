/*
 * Locale-free text helpers that scan code by code and return a new string, leaving the argument
 * unchanged.
 */
#include "common/TextRoutines.h"

QString TrimText(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    // Two indexes close in from both ends, so empty or all-blank text gives an empty string.
    return text.mid(first, last - first);
}

QString UpperAZ(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return result;
}

QString LowerAZ(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    }
    return result;
}
