#pragma once

#include "services/FeeSummary.h"

#include <QDialog>

class ClickableLabel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class ResultPage;

// What the summary shows, built by the query before the window is made.
struct RiepCostiContent {
    FeeSummary summary;
    QString fiscalCode;  // the fiscal-code filter, trimmed; empty when not in use
    QString start, end;  // the period's dates as the query built them
    int filtersInUse = 0;
};

// The fee summary: a full-screen window over the query, made of a result page of its own
// (find, sorted lines), with the filter, the period and the total, and its own print.
// It lists what it is given; a line is not loaded anywhere on a double click.
class TfrmRiepCosti : public QDialog
{
    Q_OBJECT
public:
    TfrmRiepCosti(QWidget *owner, RiepCostiContent content);
    ~TfrmRiepCosti() override;

    void setVisible(bool visible) override;

    void btnTrovaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgGuidaClick();

    ResultPage *page = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QListView *lstRecords = nullptr;
    QLabel *titTipologia = nullptr;
    QLabel *lblIntervallo = nullptr;
    QLabel *lblTotCosti = nullptr;
    QLabel *lblConta = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnEsci = nullptr;
    ClickableLabel *imgGuida = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    RiepCostiContent content;
    QWidget *shpSfondo = nullptr;
    QWidget *panTesta = nullptr;
    QWidget *panPiede = nullptr;
};
