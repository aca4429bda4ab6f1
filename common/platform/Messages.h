#pragma once

#include <QList>
#include <QString>

#include <functional>

// Every message the program shows goes through here, with its text exactly as the
// user reads it. Warning, error and information boxes carry OK and Cancel and their
// answer is ignored; a question carries Yes and No; a plain box carries OK only.
enum class MessageKind { Warning, Error, Information, Question, Plain };

void ShowWarning(const QString &text);
void ShowError(const QString &text);
void ShowInformation(const QString &text);
void ShowPlain(const QString &text);
// True unless the user answers No.
bool AskQuestion(const QString &text);

struct ShownMessage {
    MessageKind kind;
    QString text;
};

// Tests install a recorder: while it lives no box is shown, every message is kept
// in order, and questions take the scripted answers (Yes when none is left).
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QList<ShownMessage> shown;
    QList<bool> answers;
    // Runs after each message is recorded, e.g. to see the focus at that moment.
    std::function<void(const ShownMessage &)> onShown;

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    MessageKind lastKind() const { return shown.isEmpty() ? MessageKind::Plain : shown.last().kind; }
    void clear() { shown.clear(); }
};
