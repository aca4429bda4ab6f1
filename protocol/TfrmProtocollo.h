#pragma once

#include "common/scheda/TfrmScheda.h"

// The protocol register: one card for every document the office registers in a year
// (incoming and outgoing post, internal documents), in the yearly archive yyyy.prt.
// New proposes the next protocol number; the office and operator shown last are
// remembered in the settings file.
class TfrmProtocollo : public TfrmScheda
{
    Q_OBJECT
public:
    explicit TfrmProtocollo(QWidget *parent = nullptr);

    // New with automatic numbering, in place of the family's blank card: the start
    // number plus the records already in the archive, with the year when the settings
    // ask for it.
    void cmdNuovoClick();
    void cmdNumerazioneClick();
    // The search, the period summary, the export and the sheet, each over the open year
    // or the card as it stands.
    void cmdTrovaClick();
    void cmdRiepilogoClick();
    void cmdEsportaClick();
    void cmdStampaClick();

private:
    void formShow();
    void formClose();
    void makeCard(QWidget *panRecord);
};

// The long-lived instance, created at start-up.
extern TfrmProtocollo *frmProtocollo;
