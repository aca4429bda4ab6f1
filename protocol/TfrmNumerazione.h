#pragma once

#include "common/widgets/FixedDialog.h"

class FieldSet;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The numbering dialog: the number the protocol numbering of every year starts from,
// and whether the year follows each number. It reads and writes the settings file, not
// its caller's window, and only for the caller key "protocollo"; the register's next
// New reads the file again.
class TfrmNumerazione : public FixedDialog
{
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner);

    // The caller's side: a dialog over owner, told key, shown modally and freed.
    static void Run(QWidget *owner, const QString &key);

    QGroupBox *grpNumerazione;
    QLineEdit *txtInizio;
    QCheckBox *chkTipo;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;
    QLabel *lblMemory;

protected:
    void showEvent(QShowEvent *event) override;

private:
    FieldSet *fields;

    bool forProtocol() const;
    // What leaving the start field does to it.
    void txtInizioExit();
    void btnApplicaClick();
    void btnAnnullaClick();
};
