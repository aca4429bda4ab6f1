#include "common/platform/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

MessageRecorder *recorder = nullptr;

// The texts keep the line breaks they were written with (LF CR LF CR in most, CR LF CR LF
// in a few), where a CR and LF side by side make one break. Qt breaks the line at each of
// them, so LF CR LF CR would show two blank lines: the box gets one LF per break.
QString BoxText(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\r|\n"));
    return QString(text).replace(lineBreak, QStringLiteral("\n"));
}

QMessageBox::StandardButton showBox(MessageKind kind, const QString &text)
{
    if (recorder) {
        recorder->shown.append({kind, text});
        bool yes = true;
        if (kind == MessageKind::Question && !recorder->answers.isEmpty())
            yes = recorder->answers.takeFirst();
        if (recorder->onShown)
            recorder->onShown(recorder->shown.last());
        return yes ? QMessageBox::Yes : QMessageBox::No;
    }

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok | QMessageBox::Cancel;
    switch (kind) {
    case MessageKind::Warning:
        icon = QMessageBox::Warning;
        title = QStringLiteral(" Attenzione");
        break;
    case MessageKind::Error:
        icon = QMessageBox::Critical;
        title = QStringLiteral(" Errore");
        break;
    case MessageKind::Information:
        icon = QMessageBox::Information;
        title = QStringLiteral(" Informazione");
        break;
    case MessageKind::Question:
        icon = QMessageBox::Question;
        title = QStringLiteral(" Conferma");
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case MessageKind::Plain:
        title = QStringLiteral(" Causaria");
        buttons = QMessageBox::Ok;
        break;
    }
    QMessageBox box(icon, title, BoxText(text), buttons, QApplication::activeWindow());
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("Annulla"));
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("Sì"));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void ShowWarning(const QString &text) { showBox(MessageKind::Warning, text); }
void ShowError(const QString &text) { showBox(MessageKind::Error, text); }
void ShowInformation(const QString &text) { showBox(MessageKind::Information, text); }
void ShowPlain(const QString &text) { showBox(MessageKind::Plain, text); }

bool AskQuestion(const QString &text)
{
    return showBox(MessageKind::Question, text) != QMessageBox::No;
}

MessageRecorder::MessageRecorder() { recorder = this; }
MessageRecorder::~MessageRecorder() { recorder = nullptr; }
