#pragma once

#include <QWidget>

// Stands in for the launcher until it is built: a window shown after a correct
// password, whose closing ends the program.
class LauncherPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit LauncherPlaceholder(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
