#pragma once

#include "common/records/RecordLayout.h"
#include "common/scheda/TfrmScheda.h"

#include <memory>

class ClickableLabel;
class QCalendarWidget;
class QLineEdit;
class QPushButton;
class WarningSound;

// The deadline window: deadlines and appointments in one archive a year (yyyy.sca). Every
// show starts on its start panel, which asks for the year, leads to the day and month
// views and tells whether any deadline of the current year is due (a picture, the
// imminent list's OK, a sound); "Apri" opens the year's archive on the card.
class TfrmScadenzario : public TfrmScheda
{
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);
    ~TfrmScadenzario() override;

    void btnApriClick();
    void imgEsciClick();
    void cmdImportaClick();
    void impPersonaClick();
    void btnCodFiscClick();

    // The tariff chosen in the tariff search, into the service fields and the cost.
    void importTariff(const Record &tariff);

    // The last step of every show: whether a deadline of the current year's archive is
    // due. An archive that cannot be read leaves neither picture and OK enabled, with no
    // message and no sound.
    void checkDueDeadlines();

    // The player of the warning; tests hand a fake in.
    void setWarningSound(std::unique_ptr<WarningSound> sound);

    // The start panel.
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QCalendarWidget *calAppuntamenti = nullptr;
    ClickableLabel *btnGiorno = nullptr;
    ClickableLabel *btnMese = nullptr;
    QLabel *imgAssenti = nullptr;
    QLabel *imgPresenti = nullptr;
    QPushButton *btnOK = nullptr;

private:
    void makeStartPanel(QWidget *panel);
    // Save: the day, hour or minutes in two characters.
    bool twoCharacters(const QString &control, const QString &message);
    // Save: the time and the date built from the card; false, after its message, for a
    // month not in the list or a date that does not exist.
    bool buildDateAndTime();

    std::unique_ptr<WarningSound> sound;
};

// The help topic of the deadline window.
QString ScadenzarioHelpText();

// The long-lived instance, created at start-up.
extern TfrmScadenzario *frmScadenzario;
