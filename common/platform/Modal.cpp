#include "common/platform/Modal.h"

#include <QDialog>

namespace {
std::function<void(QDialog &)> modalDriver;
}

int ExecModal(QDialog &dialog)
{
    if (!modalDriver)
        return dialog.exec();
    dialog.setResult(0);
    dialog.show();
    // The driver may open further dialogs; each gets the driver in turn.
    auto driver = modalDriver;
    driver(dialog);
    dialog.hide();
    return dialog.result();
}

void SetModalDriverForTests(std::function<void(QDialog &)> driver)
{
    modalDriver = std::move(driver);
}
