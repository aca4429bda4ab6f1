/*
 * Makes the hidden lblMemory label that a caller writes its key into.
 */
#include "common/fields/CallerKeys.h"

#include <QLabel>

QLabel *MakeKeyLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblMemory"));
    label->hide();
    return label;
}
