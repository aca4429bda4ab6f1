#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TfrmPassword;

// The change-password window, reached from the login window. It checks the old
// password, takes the new one twice and rewrites the stored value; however it closes,
// the login window comes back with an empty field.
class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

    void setLoginWindow(TfrmPassword *login);

    // Showing the window (from hidden) starts it empty.
    void setVisible(bool visible) override;

    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    QLabel *lblMemory;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;

public slots:
    void cmdOKClick();
    void cmdEsciClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void fieldChange();

    TfrmPassword *login = nullptr;
};
