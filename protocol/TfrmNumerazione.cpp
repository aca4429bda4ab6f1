#include "protocol/TfrmNumerazione.h"

#include "common/fields/CallerKeys.h"
#include "common/fields/FieldSet.h"
#include "common/platform/Messages.h"
#include "common/platform/Modal.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WindowLook.h"
#include "protocol/ProtocolNumbering.h"
#include "protocol/ProtocolSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

const QString protocolKey = QStringLiteral("protocollo");
const QString verdana = QStringLiteral("Verdana");
constexpr int dialogWidth = 480;
constexpr int dialogHeight = 340;

// Three lines of text after a bullet picture, the lines named lblRigo01 onwards.
void makeBulletText(QWidget *parent, const QString &picture, int firstLine, int top, const QStringList &lines)
{
    MakePicture(parent, picture, QStringLiteral(":/pictures/punto.svg"), {20, top + 1, 16, 16});
    for (int i = 0; i < lines.size(); ++i) {
        MakeLabel(parent, QStringLiteral("lblRigo%1").arg(firstLine + i, 2, 10, QLatin1Char('0')), lines.at(i),
                  {46, top + 20 * i}, PixelFont(verdana, 13), QColor(0x1F, 0x3A, 0x5A));
    }
}

} // namespace

TfrmNumerazione::TfrmNumerazione(QWidget *owner)
    : FixedDialog(owner, QStringLiteral(" Impostazione inizio numerazione"), QSize(dialogWidth, dialogHeight),
                  Placement::CentredOnOwner)
{
    setObjectName(QStringLiteral("frmNumerazione"));
    SetVerticalGradient(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setGeometry(0, 0, dialogWidth, dialogHeight);

    makeBulletText(panel, QStringLiteral("imgPunto01"), 1, 16,
                   {QStringLiteral("Utilizzare la presente funzione se si vuole"),
                    QStringLiteral("far partire la numerazione automatica del"),
                    QStringLiteral("protocollo da un numero superiore a 1.")});
    makeBulletText(panel, QStringLiteral("imgPunto02"), 4, 88,
                   {QStringLiteral("Attenzione: per sfruttare la numerazione"),
                    QStringLiteral("automatica bisogna premere il pulsante"),
                    QStringLiteral("Nuovo prima di compilare la scheda.")});

    grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), panel);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    grpNumerazione->setGeometry(16, 160, dialogWidth - 32, 112);
    grpNumerazione->setFont(PixelFont(verdana, 12, true));

    // Digits only, five of them typed at most; a longer start read from the file is shown
    // whole, and normalised when the field is left. Enter leads to "Applica e chiudi".
    fields = new FieldSet(panel);
    fields->add({.field = QStringLiteral("Inizio"), .kind = FieldKind::Digits,
                 .geometry = QRect((grpNumerazione->width() - 120) / 2, 30, 120, 30), .onNew = QStringLiteral("1"),
                 .maxLength = 5, .panel = QStringLiteral("grpNumerazione"), .onLeave = &NormalisedStartText});
    fields->wireEnterChains({{QStringLiteral("txtInizio"), QStringLiteral("btnApplica")}});
    fields->blank();
    txtInizio = static_cast<QLineEdit *>(fields->control(QStringLiteral("txtInizio")));
    txtInizio->setFont(PixelFont(verdana, 16, true));
    txtInizio->setAlignment(Qt::AlignCenter);

    chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"),
                            grpNumerazione);
    chkTipo->setObjectName(QStringLiteral("chkTipo"));
    chkTipo->setFont(PixelFont(verdana, 12));
    chkTipo->setGeometry(12, 76, grpNumerazione->width() - 24, 24);

    btnApplica = MakeButton(panel, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                            {dialogWidth - 16 - 170 - 12 - 120, 290, 170, 34});
    btnAnnulla = MakeButton(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {dialogWidth - 16 - 120, 290, 120, 34});
    // Enter on a focused button presses it; Enter in the start field only moves here.
    btnApplica->setAutoDefault(true);
    btnAnnulla->setAutoDefault(true);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
    lblMemory = MakeKeyLabel(panel);

    setTabOrder(txtInizio, chkTipo);
    setTabOrder(chkTipo, btnApplica);
    setTabOrder(btnApplica, btnAnnulla);
}

void TfrmNumerazione::Run(QWidget *owner, const QString &key)
{
    auto dialog = std::make_unique<TfrmNumerazione>(owner);
    dialog->lblMemory->setText(key);
    ExecModal(*dialog);
}

bool TfrmNumerazione::forProtocol() const
{
    return TrimText(lblMemory->text()) == protocolKey;
}

// The key is written after the dialog is made, so the settings are read when it shows.
void TfrmNumerazione::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    const ProtocolSettings settings;
    if (forProtocol()) {
        txtInizio->setText(settings.startText());
        chkTipo->setChecked(settings.yearFlag() == SiText);
    }
    // Rewritten as every user of the file does; a failure changes nothing here.
    settings.writeBack();
    if (TrimText(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus(Qt::OtherFocusReason);
}

void TfrmNumerazione::txtInizioExit()
{
    txtInizio->setText(NormalisedStartText(txtInizio->text()));
}

void TfrmNumerazione::btnApplicaClick()
{
    // A click that takes no focus from the start field (a program's) has not run its
    // leaving step: what is written is normalised all the same.
    txtInizioExit();
    ProtocolSettings settings;
    if (forProtocol())
        settings.setNumbering(txtInizio->text(), chkTipo->isChecked());
    if (!settings.writeBack()) {
        ShowPlain(NumberingNotSavedMessage());
        return;
    }
    closeByButton(QDialog::Accepted);
}

void TfrmNumerazione::btnAnnullaClick()
{
    closeByButton();
}
