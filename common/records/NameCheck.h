#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// A lookup by a name the code itself writes (a field of an import row, a command, a
// memo): a miss is a programming error, which would otherwise lose data without a word.
// The test (Debug) build stops there with the name; the program goes on as if the name
// had found nothing.
inline void ExpectName(bool found, const char *lookup, QStringView name)
{
#ifndef QT_NO_DEBUG
    if (!found)
        qFatal("%s: no such name \"%s\"", lookup, qPrintable(name.toString()));
#else
    Q_UNUSED(found);
    Q_UNUSED(lookup);
    Q_UNUSED(name);
#endif
}
