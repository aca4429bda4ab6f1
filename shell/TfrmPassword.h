#pragma once

#include "common/widgets/WindowLook.h"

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

    // The window shown after a correct password, and the change-password window: asked
    // for when they are to be shown, so that they need not exist before the login does.
    void setLauncher(WindowSource launcher);
    void setChangeWindow(WindowSource changeWindow);
    void setLauncher(QWidget *window) { setLauncher(ExistingWindow(window)); }
    void setChangeWindow(QWidget *window) { setChangeWindow(ExistingWindow(window)); }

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

    WindowSource launcher;
    WindowSource changeWindow;
};
