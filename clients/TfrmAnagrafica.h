#pragma once

#include "common/print/Report.h"
#include "common/scheda/TfrmScheda.h"

// The client window: the office's clients in Clienti.pro, one card per client.
class TfrmAnagrafica : public TfrmScheda
{
    Q_OBJECT
public:
    explicit TfrmAnagrafica(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdScadutiClick();
    void btnCodFiscClick();
    void btnEmailClick();

    // The client sheet this window prints ("Scheda informativa").
    report::ReportTemplate repScheda;

private:
    bool datesAreValid();
};

// The 112 province codes of the two province pick lists, in their order.
const QStringList &ProvinceCodes();

// The help topic of the client window.
QString AnagraficaHelpText();

// The long-lived instance, created at start-up.
extern TfrmAnagrafica *frmAnagrafica;
