#pragma once

#include "common/fields/CallerKeys.h"
#include "common/widgets/FixedDialog.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

// The date picker: the chosen day goes, as dd/mm/yyyy, into the date field registered
// under the caller key written in lblMemory. The key is compared as it stands.
class TfrmCalendario : public FixedDialog
{
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *owner);

    // The date fields the picker can write into, each under its key.
    static CallerKeys<QString> &Keys();

    // The caller's side: a picker over owner, told key, shown modally and freed.
    static void Run(QWidget *owner, const QString &key);

    QCalendarWidget *calAppuntamenti;
    QPushButton *btnImportaData;
    QPushButton *btnAnnulla;
    QLabel *lblMemory;

private:
    void btnImportaDataClick();
    void btnAnnullaClick();
};

// Makes field a read-only date field under key: Backspace or Delete empty it, any other
// key opens the picker with key (the mouse does not), and the picker's date lands in it.
void MakeDateField(QLineEdit *field, const QString &key);
