#pragma once

#include "common/widgets/FixedDialog.h"

class QLabel;
class QPushButton;

// What tells the client folder dialog from the case folder dialog.
struct DocumentFolderKind {
    QString prefix;      // the folder is the program folder + prefix + the record's position
    QString firstLine;   // lblRigo01
    QString secondLine;  // lblRigo02
    QString unsavedWarning;
};

// A folder per record position, kept beside the program, created the first time it is
// opened and handed to the desktop. lblMemory carries the position.
class DocumentFolderDialog : public FixedDialog
{
    Q_OBJECT
public:
    DocumentFolderDialog(QWidget *owner, const DocumentFolderKind &kind);

    // The folder this dialog opens.
    QString FolderPath() const;

    QLabel *lblMemory;
    QPushButton *btnApriCartella;
    QPushButton *btnChiudi;

protected:
    // The caller's side: a new record (empty position) is refused with a warning;
    // otherwise the dialog is shown over owner with the trimmed position and freed.
    template <class Dialog>
    static void runFor(QWidget *owner, const QString &position)
    {
        const QString trimmed = refuseUnsaved(position, Dialog::Kind());
        if (trimmed.isEmpty())
            return;
        Dialog dialog(owner);
        showWithPosition(dialog, trimmed);
    }

private:
    static QString refuseUnsaved(const QString &position, const DocumentFolderKind &kind);
    static void showWithPosition(DocumentFolderDialog &dialog, const QString &position);
    void btnApriCartellaClick();
    void btnChiudiClick();

    QString prefix;
};

// The client record's folder, "Cliente_" and the position.
class TfrmCartella : public DocumentFolderDialog
{
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget *owner) : DocumentFolderDialog(owner, Kind()) {}
    static const DocumentFolderKind &Kind();
    static void Run(QWidget *owner, const QString &position) { runFor<TfrmCartella>(owner, position); }
};

// The case record's folder, "Pratica_" and the position.
class TfrmCartellaPratiche : public DocumentFolderDialog
{
    Q_OBJECT
public:
    explicit TfrmCartellaPratiche(QWidget *owner) : DocumentFolderDialog(owner, Kind()) {}
    static const DocumentFolderKind &Kind();
    static void Run(QWidget *owner, const QString &position) { runFor<TfrmCartellaPratiche>(owner, position); }
};
