#pragma once

#include "common/widgets/FixedDialog.h"

#include <QPoint>
#include <QSize>

class QLineEdit;
class QPushButton;

// What "Controlla" makes of the edit's text: a format error (a warning; the checker
// stays open) or a result (a warning or an information; the checker closes).
struct CheckerOutcome {
    bool formatError;
    bool valid;
    QString message;
};

// What sets one checker apart from the others: its texts, sizes and rules.
struct CheckerLayout {
    const char *windowName;
    const char *caption;
    QSize clientArea;
    QSize panel;
    QSize logo;
    int bandTop;
    const char *editName;
    int editWidth;
    int maxLength;
    QPoint controllaAt;
    QPoint chiudiAt;
    const char *instruction;
    bool digitsOnly; // the digit key filter: digits, Backspace, Delete, Left and Right only
    bool upperCase;  // trimmed and upper-cased at every key release
    CheckerOutcome (*check)(const QString &editText);
};

// The checker window: one edit preset with the caller's text, "Controlla" and "Chiudi".
// A wrong format keeps it open with the focus in the edit; a result is reported and
// closes it. The caller's field is never written.
class TCheckerWindow : public FixedDialog
{
    Q_OBJECT
public:
    // The caller's trimmed field text. A text longer than the edit's limit is kept
    // whole, so that the length check reports it instead of checking a cut code.
    void setPreset(const QString &text);
    QLineEdit *edit() const { return input; }

protected:
    TCheckerWindow(const CheckerLayout &checkerLayout, QWidget *owner);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void btnControllaClick();
    void btnChiudiClick();
    void normaliseInput();
    void focusControlla();

    const CheckerLayout &setup;
    QLineEdit *input = nullptr;
    QPushButton *btnControlla = nullptr;
};

// The four checkers: the shared window with each one's layout and rule.
class TfrmCodFisc : public TCheckerWindow { public: explicit TfrmCodFisc(QWidget *owner); };
class TfrmPartitaIva : public TCheckerWindow { public: explicit TfrmPartitaIva(QWidget *owner); };
class TfrmIban : public TCheckerWindow { public: explicit TfrmIban(QWidget *owner); };
class TfrmCarta : public TCheckerWindow { public: explicit TfrmCarta(QWidget *owner); };

// What the archive windows' check buttons call, with their field's text as it stands.
// The fiscal-code button opens the VAT checker instead when the trimmed text is all
// digits, and the fiscal-code checker otherwise (an empty field included).
void OpenFiscalCodeChecker(QWidget *owner, const QString &fieldText);
void OpenVatChecker(QWidget *owner, const QString &fieldText);
void OpenIbanChecker(QWidget *owner, const QString &fieldText);
void OpenCardChecker(QWidget *owner, const QString &fieldText);
