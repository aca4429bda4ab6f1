#pragma once

#include "common/export/TfrmEsporta.h"
#include "common/fields/DateInterval.h"

class ClickableLabel;
class QLabel;
class QLineEdit;

// The entries of the open year registered between two dates typed by the user, in file
// order, in the register's grid, exported to Protocollo.xls. Each search replaces the
// grid; the window opens without rows.
class TfrmRiepProtocollo : public TfrmEsporta
{
    Q_OBJECT
public:
    TfrmRiepProtocollo(QWidget *owner, const QString &archivePath);

    void cmdTrovaClick();

    QLabel *lblCampo001;
    QLineEdit *txtDataInizio;
    QLabel *Label1;
    QLineEdit *txtDataFine;
    ClickableLabel *cmdTrova;

private:
    // The member lists the period this window last accepted.
    static EsportaMember Member(const QString &archivePath, const TfrmRiepProtocollo *window);

    DateInterval period;
};

// An entry registered within the period, both ends included; one whose registration date
// is not a date cannot be judged and is left out, the listing going on.
RecordCondition RegisteredWithin(const DateInterval &period);

QString RiepProtocolloHelpText();
