/*
 * Compares output bytes with a file under CAUSARIA_GOLDEN_DIR, or rewrites that file when
 * CAUSARIA_UPDATE_GOLDEN is 1. On a mismatch it warns with the first differing byte and an escaped
 * view of each side around it.
 */
#include "tests/support/Golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace {

QString GoldenPath(const QString &name)
{
    // The macro is a string literal, joined with "/" at compile time.
    return QStringLiteral(CAUSARIA_GOLDEN_DIR "/") + name;
}

// A short, readable view of the bytes around a position: printable ASCII as it is,
// anything else as \xNN.
QByteArray Around(const QByteArray &bytes, qsizetype at)
{
    // A window starting up to 40 bytes before the difference, 80 long: at 100 it covers bytes 60
    // to 139, fewer at the end.
    const qsizetype from = qMax<qsizetype>(0, at - 40);
    const QByteArray piece = bytes.mid(from, 80);
    QByteArray shown;
    for (const char c : piece) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127)
            shown += c;
        else
            shown += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
    }
    return shown;
}

} // namespace

bool MatchesGolden(const QByteArray &actual, const QString &name)
{
    const QString path = GoldenPath(name);
    // Any other value, or the variable being unset, compares instead.
    if (qEnvironmentVariableIntValue("CAUSARIA_UPDATE_GOLDEN") == 1) {
        // Creates the folders for nested names such as "clients/Clienti.xls".
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(actual) != actual.size()) {
            qWarning("golden file %s could not be written", qPrintable(path));
            return false;
        }
        return true;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning("golden file %s is missing (CAUSARIA_UPDATE_GOLDEN=1 writes it)", qPrintable(path));
        return false;
    }
    const QByteArray expected = in.readAll();
    if (expected == actual)
        return true;
    // Ends at the first differing byte, or at the shorter length when one side is a prefix of the
    // other.
    qsizetype at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    qWarning("%s differs at byte %lld (expected %lld bytes, got %lld)\n  expected: %s\n  actual:   %s",
             qPrintable(name), static_cast<long long>(at), static_cast<long long>(expected.size()),
             static_cast<long long>(actual.size()), Around(expected, at).constData(),
             Around(actual, at).constData());
    return false;
}
