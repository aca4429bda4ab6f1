#pragma once

#include "common/fields/CallerKeys.h"
#include "common/widgets/FixedDialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// A record's three attachment slots: a path and a description each.
struct AttachmentSlots {
    std::array<QString, 3> files;
    std::array<QString, 3> descriptions;
};

// An archive window keeps the shown record's slots in six hidden labels, lblFile01 to
// lblFile03 and lblDesc01 to lblDesc03.
AttachmentSlots ReadAttachmentLabels(const QWidget *window);
void WriteAttachmentLabels(QWidget *window, const AttachmentSlots &attachments);

// The attachment dialog: edits copies of the caller's slots and, on "Applica e chiudi",
// writes them into the window registered under the trimmed key in lblMemory.
class TfrmAllegaCartella : public FixedDialog
{
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner);

    static CallerKeys<AttachmentSlots> &Keys();
    // Registers window's six labels as the target of key.
    static void RegisterLabels(const QString &key, QWidget *window);

    // The caller's side: a dialog over caller, told key, preset from the caller's
    // labels (trimmed), shown modally and freed.
    static void Run(QWidget *caller, const QString &key);

    void Preset(const AttachmentSlots &attachments);

    std::array<QLineEdit *, 3> txtFile;
    std::array<QLineEdit *, 3> txtDesc;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;
    QLabel *lblMemory;

private:
    void btnApplicaClick();
    void btnAnnullaClick();
};
