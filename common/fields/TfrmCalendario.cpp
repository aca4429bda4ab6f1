/*
 * Provides a modal date picker whose chosen day is written into a date field through a caller key.
 * MakeDateField wires both halves. It gives the field read-only key rules that call Run with the
 * key, and it registers a callback under the same key that sets the field's text. "Importa" then
 * delivers the selected day, as text, through Keys() to that callback.
 */
#include "common/fields/TfrmCalendario.h"

#include "common/widgets/ClickableLabel.h"
#include "common/platform/Clock.h"
#include "common/platform/Modal.h"
#include "common/fields/ReadOnlyFieldKeys.h"
#include "common/records/ValueTexts.h"
#include "common/widgets/WindowLook.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <memory>

TfrmCalendario::TfrmCalendario(QWidget *owner)
    : FixedDialog(owner, QStringLiteral(" Importazione data"), QSize(253, 294), Placement::CentredOnOwner)
{
    setObjectName(QStringLiteral("frmCalendario"));
    SetVerticalGradient(this, Qt::white, QColor(0x35, 0x25, 0x25));

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    // Centres the 230 by 266 panel in the 253 by 294 dialog: (253 - 230) / 2 = 11 across and (294
    // - 266) / 2 = 14 down.
    panel->setGeometry((253 - 230) / 2, (294 - 266) / 2, 230, 266);

    const QFont verdana = PixelFont(QStringLiteral("Verdana"), 12);
    MakeLabel(panel, QStringLiteral("lblCampo001"), QStringLiteral("Importare una data:"), {12, 8}, verdana);
    // The white border is the outer rectangle showing around the inner one.
    QWidget *background = MakeRectangle(panel, QStringLiteral("bkgCalendario"), {12, 28, 206, 188}, Qt::white);
    MakeRectangle(background, QStringLiteral("shpCalendario"), {1, 1, 204, 186}, QColor(0xD6, 0xDC, 0xE1));

    calAppuntamenti = new QCalendarWidget(panel);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGeometry(24, 40, 182, 164);
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calAppuntamenti->setFont(PixelFont(QStringLiteral("Verdana"), 10));
    // The picker always opens on today's date; the field's current text is not read back into it.
    calAppuntamenti->setSelectedDate(Today());

    btnImportaData = MakeButton(panel, QStringLiteral("btnImportaData"), QStringLiteral("Importa"), {122, 224, 96, 28});
    btnAnnulla = MakeButton(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {12, 224, 96, 28});
    lblMemory = MakeKeyLabel(panel);

    setTabOrder(calAppuntamenti, btnImportaData);
    setTabOrder(btnImportaData, btnAnnulla);
    // Focus starts on the calendar, so the arrow keys move the selected day straight away.
    calAppuntamenti->setFocus();

    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
}

CallerKeys<QString> &TfrmCalendario::Keys()
{
    static CallerKeys<QString> keys;
    return keys;
}

void TfrmCalendario::Run(QWidget *owner, const QString &key)
{
    auto picker = std::make_unique<TfrmCalendario>(owner);
    picker->lblMemory->setText(key);
    ExecModal(*picker);
}

void TfrmCalendario::btnImportaDataClick()
{
    // An unknown key writes nothing and leaves the picker open.
    if (Keys().Deliver(lblMemory->text(), DateText(calAppuntamenti->selectedDate())))
        closeByButton(QDialog::Accepted);
}

void TfrmCalendario::btnAnnullaClick()
{
    closeByButton();
}

void MakeDateField(QLineEdit *field, const QString &key)
{
    // The picker opens over the field's window rather than the field. The key is captured by
    // value, so the lambda does not depend on the caller's string living on.
    new ReadOnlyFieldKeys(field, [field, key] { TfrmCalendario::Run(field->window(), key); });
    TfrmCalendario::Keys().Register(key, field, [field](const QString &date) { field->setText(date); });
}
