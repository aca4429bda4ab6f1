#pragma once

#include <QByteArray>
#include <QString>

// Compares bytes (or text) with a checked-in file under tests/golden/, so that a long
// expected output is kept as a file and not inline. On a mismatch it prints where the two
// first differ, with a little of each side, and returns false. With CAUSARIA_UPDATE_GOLDEN=1
// in the environment it writes the actual bytes to the file instead and returns true.
// Use: QVERIFY(MatchesGolden(bytes, "clients/Clienti.xls"));
bool MatchesGolden(const QByteArray &actual, const QString &name);
