#pragma once

#include "common/scheda/TfrmScheda.h"

// The tariff window: the services the office offers in Tariffario.pro, one card per
// service with its ordinary and discounted tariff.
class TfrmTariffario : public TfrmScheda
{
    Q_OBJECT
public:
    explicit TfrmTariffario(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdScontateClick();
    void impPersonaClick();
    void btnCodFiscClick();
    void btnEmailClick();
};

// The long-lived instance, created at start-up.
extern TfrmTariffario *frmTariffario;
