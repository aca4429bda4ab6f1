#pragma once

#include "common/scheda/TfrmScheda.h"

// The service register: the services rendered in one year, one card per service, in the
// year's archive named by the year chooser.
class TfrmServizi : public TfrmScheda
{
    Q_OBJECT
public:
    explicit TfrmServizi(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdNonPagatiClick();

    void impServizioOrdClick();
    void impServizioScoClick();
    void impClienteClick();
    void btnCodFiscClick();
    void btnIvaClick();
};

// The long-lived instance, created at start-up.
extern TfrmServizi *frmServizi;
