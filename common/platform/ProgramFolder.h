#pragma once

#include <QString>

// The folder every file of the program lives in: the executable's folder, ending
// with its separator. Tests point it at a temporary folder.
QString ProgramFolder();
void SetProgramFolder(const QString &folder); // empty restores the executable's folder
