#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file-open dialog: the full path of the file the user confirms, empty when the
// user cancels. filter is in Qt's form ("Tutti i file (*)").
QString ChooseFileToOpen(QWidget *owner, const QString &title, const QString &filter);

// Tests answer in place of the dialog; an empty function restores the real one.
void SetFileChooserForTests(std::function<QString(const QString &title, const QString &filter)> chooser);
