#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The login window: the first window created, so the program's main window. A
// password matching the stored one shows the launcher and hides this window.
class TfrmPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    // The window shown after a correct password, and the change-password window.
    void setLauncher(QWidget *launcher);
    void setChangeWindow(QWidget *changeWindow);

    QLineEdit *txtPassword;
    QLabel *lblMemory;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void txtPasswordChange();

    QWidget *launcher = nullptr;
    QWidget *changeWindow = nullptr;
};
