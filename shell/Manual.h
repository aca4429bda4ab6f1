#pragma once

#include <QList>
#include <QString>

// One help topic as a window shows it: its title and its text (paragraphs joined by
// CR LF CR LF).
struct HelpTopicText {
    QString title;
    QString text;
};

// Every help topic the program has, in the order the manual prints them. Each
// application adds its topics here as it gains them.
QList<HelpTopicText> ManualTopics();

// Writes the manual, a PDF with a title page, a contents list and one chapter per
// topic. False, with nothing left at the path, when it cannot be written.
bool WriteManual(const QString &path, const QList<HelpTopicText> &topics);
