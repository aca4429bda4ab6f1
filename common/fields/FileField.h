#pragma once

#include <QObject>

class QLineEdit;
class QPushButton;
class ClickableLabel;

// A read-only path to a document kept outside the archives, with "Sfoglia...", "Apri"
// and a clear picture: the single document of tariff, service and protocol records
// (txtCopia) and each row of the attachment dialog. The controls are the window's own;
// this wires them.
class FileField : public QObject
{
    Q_OBJECT
public:
    // WithKeys: Backspace or Delete in the path empty it and any other key browses.
    // Without: typing in the path does nothing (it is read-only).
    enum class KeyRules { None, WithKeys };

    FileField(QLineEdit *path, QPushButton *browse, QPushButton *open, ClickableLabel *clear, KeyRules rules);

    // Runs the file-open dialog; a confirmed file that can be stored becomes the path,
    // a cancelled dialog changes nothing.
    void Browse();
    // Hands the trimmed path to the system opener.
    void OpenFile();
    void Clear();

private:
    void pathChanged();

    QLineEdit *path;
    QPushButton *open;
};

// Paths are stored as Windows-1252 text of at most 250 bytes: a path that cannot be
// stored whole would come back as a different, broken path.
bool IsStorablePath(const QString &path);
