#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace report {

// Joins PDF documents written by Qt's PDF writer into one, their pages in order, each
// document's page tree under a new one; the first document's information (title,
// producer, date) is the joined one's. Only what that writer writes is understood
// (numbered objects listed in one cross-reference table, a catalog holding only its
// pages): for anything else, nothing.
std::optional<QByteArray> JoinPdfDocuments(const QList<QByteArray> &documents);

} // namespace report
