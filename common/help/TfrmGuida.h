#pragma once

#include "common/widgets/FixedDialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class ClickableLabel;

// The help window: a topic title and its text, and a link to the manual.
class TfrmGuida : public FixedDialog
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *owner);

    // The caller's side of the help protocol: a new window with the caller as owner,
    // title and text set, shown modally, freed when it closes.
    static void ShowTopic(QWidget *owner, const QString &title, const QString &text);

    QLabel *lblTitolo;
    QPlainTextEdit *txtGuida;
    ClickableLabel *imgPDF;
    ClickableLabel *lnkWeb;
    QPushButton *btnChiudi;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *panContainer;

    void lnkWebClick();
    void btnChiudiClick();
};
