#pragma once

#include "common/scheda/TfrmScheda.h"

// The case window: one case file per card in Pratiche.pro, in six sections: the general
// and the judicial data, and the tables of activities, hearings, documents and payments.
class TfrmPratiche : public TfrmScheda
{
    Q_OBJECT
public:
    explicit TfrmPratiche(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdScaduteClick();
    void btnClienteClick();
    void btnControparteClick();
};

// The help topic of the case window.
QString PraticheHelpText();

// The long-lived instance, created at start-up.
extern TfrmPratiche *frmPratiche;
