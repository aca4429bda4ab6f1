#pragma once

#include <functional>

class QDialog;

// Every on-demand window is shown modally through here. Tests replace the loop with
// a function that drives the dialog (types, clicks) and returns; the dialog's result
// is what its own buttons set.
int ExecModal(QDialog &dialog);

// While a driver is set, ExecModal shows the dialog, calls the driver and returns
// without a nested loop. An empty function restores the real loop.
void SetModalDriverForTests(std::function<void(QDialog &)> driver);
