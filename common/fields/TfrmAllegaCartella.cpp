/*
 * Lets the user edit a record's three attachment slots, a path and a description each, in a modal
 * dialog. Run builds the dialog over the caller, writes the caller key into lblMemory and presets
 * the boxes from the caller's hidden lblFile and lblDesc labels. "Applica e chiudi" gathers the
 * trimmed texts and delivers them through Keys() to the window registered under that key. That
 * window's callback writes them back into its labels. The dialog writes nothing to any window
 * directly, so edits land only where RegisterLabels was called beforehand.
 */
#include "common/fields/TfrmAllegaCartella.h"

#include "common/widgets/ClickableLabel.h"
#include "common/fields/FileField.h"
#include "common/platform/Modal.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/WindowLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {
// Turns a 0-based row into a 1-based, two-digit suffix: prefix "lblFile" with row 0 gives
// "lblFile01", and with row 2 gives "lblFile03".
QString numbered(const char *prefix, int row)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(row + 1, 2, 10, QLatin1Char('0'));
}

constexpr int storedTextWidth = 250;
} // namespace

// A label missing from window leaves its slot as an empty QString, so a window with fewer labels
// still yields a full set of three.
AttachmentSlots ReadAttachmentLabels(const QWidget *window)
{
    AttachmentSlots attachments;
    for (int row = 0; row < 3; ++row) {
        if (auto *file = window->findChild<QLabel *>(numbered("lblFile", row)))
            attachments.files[row] = file->text();
        if (auto *description = window->findChild<QLabel *>(numbered("lblDesc", row)))
            attachments.descriptions[row] = description->text();
    }
    return attachments;
}

// A label missing from window is skipped silently, and that slot's text goes nowhere.
void WriteAttachmentLabels(QWidget *window, const AttachmentSlots &attachments)
{
    for (int row = 0; row < 3; ++row) {
        if (auto *file = window->findChild<QLabel *>(numbered("lblFile", row)))
            file->setText(attachments.files[row]);
        if (auto *description = window->findChild<QLabel *>(numbered("lblDesc", row)))
            description->setText(attachments.descriptions[row]);
    }
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner)
    : FixedDialog(owner, QStringLiteral(" Allega file"), QSize(634, 534))
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    SetVerticalGradient(this, QColor(0xEB, 0xE9, 0xE9), Qt::white);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    // Centres the 609 by 503 panel in the 634 by 534 dialog: (634 - 609) / 2 = 12 across and (534
    // - 503) / 2 = 15 down.
    panel->setGeometry((634 - 609) / 2, (534 - 503) / 2, 609, 503);
    MakeRectangle(panel, QStringLiteral("shpSfondo"), {8, 8, 593, 433}, Qt::white);

    MakePicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/attach.svg"), {20, 20, 46, 47});

    const QFont verdana = PixelFont(QStringLiteral("Verdana"), 12);
    const QStringList lines = {
        QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."),
        QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."),
        QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."),
    };
    for (int line = 0; line < lines.size(); ++line)
        MakeLabel(panel, numbered("lblRigo", line), lines[line], {78, 22 + 16 * line}, verdana);

    const QFont pathFont = PixelFont(QStringLiteral("Verdana"), 12, true);
    QWidget *previous = nullptr;
    for (int row = 0; row < 3; ++row) {
        // Rows step by 120 pixels from 80, so they start at 80, 200 and 320. A band is 113 high,
        // which leaves a 7-pixel gap between bands.
        const int y = 80 + 120 * row;
        auto *band = new QWidget(panel);
        band->setObjectName(numbered("shpRiga", row));
        band->setGeometry(16, y, 577, 113);
        SetVerticalGradient(band, QColor(0xA8, 0xCA, 0xE5), Qt::white);

        MakeLabel(panel, numbered("lblPercorso", row), QStringLiteral("Percorso %1° file allegato:").arg(row + 1),
                  {28, y + 10}, verdana);
        QLineEdit *file = txtFile[row] = new QLineEdit(panel);
        file->setObjectName(numbered("txtFile", row));
        file->setGeometry(28, y + 28, 338, 22);
        file->setFont(pathFont);
        // Only the text colour changes here; nothing makes the path box read-only.
        QPalette grey = file->palette();
        grey.setColor(QPalette::Text, Qt::gray);
        file->setPalette(grey);

        ClickableLabel *clear = MakeClickablePicture(panel, numbered("imgCancella", row),
                                                     QStringLiteral(":/pictures/clear.svg"), {370, y + 28, 22, 22});

        QPushButton *browse = MakeButton(panel, numbered("btnSfoglia", row), QStringLiteral("Sfoglia..."),
                                         {400, y + 24, 86, 28});
        QPushButton *open = MakeButton(panel, numbered("btnApri", row), QStringLiteral("Apri"),
                                       {494, y + 24, 86, 28});
        new FileField(file, browse, open, clear, FileField::KeyRules::None);

        MakeLabel(panel, numbered("lblDescrizione", row),
                  QStringLiteral("Descrizione %1° file allegato:").arg(row + 1), {28, y + 60}, verdana);
        QLineEdit *description = txtDesc[row] = new QLineEdit(panel);
        description->setObjectName(numbered("txtDesc", row));
        description->setGeometry(28, y + 78, 552, 22);
        description->setFont(pathFont);
        // The record keeps at most this much; longer typing would be cut off unseen.
        description->setMaxLength(storedTextWidth);

        // Tab runs row by row through path, Sfoglia, Apri and description, and previous chains the
        // last control of one row to the first of the next. The clear picture stays out of the
        // chain.
        for (QWidget *next : {static_cast<QWidget *>(file), static_cast<QWidget *>(browse),
                              static_cast<QWidget *>(open), static_cast<QWidget *>(description)}) {
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
    }

    btnAnnulla = MakeButton(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {312, 456, 126, 32});
    btnApplica = MakeButton(panel, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                            {447, 456, 154, 32});
    // After the loop, previous is the third row's description, so the chain ends on Applica and
    // then Annulla.
    setTabOrder(previous, btnApplica);
    setTabOrder(btnApplica, btnAnnulla);
    lblMemory = MakeKeyLabel(panel);

    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

CallerKeys<AttachmentSlots> &TfrmAllegaCartella::Keys()
{
    // One registry, made on first call, shared by every attachment dialog for the rest of the
    // program's run.
    static CallerKeys<AttachmentSlots> keys;
    return keys;
}

void TfrmAllegaCartella::RegisterLabels(const QString &key, QWidget *window)
{
    // The callback captures window by pointer and looks the labels up by name only when a delivery
    // arrives, not at registration.
    Keys().Register(key, window, [window](const AttachmentSlots &attachments) {
        WriteAttachmentLabels(window, attachments);
    });
}

void TfrmAllegaCartella::Run(QWidget *caller, const QString &key)
{
    // The unique_ptr frees the dialog when Run returns, however the modal loop ended.
    auto dialog = std::make_unique<TfrmAllegaCartella>(caller);
    dialog->lblMemory->setText(key);
    // The preset reads caller's labels, while Apply writes to the window registered under key; the
    // two are the same window only when the caller registered itself under that key.
    dialog->Preset(ReadAttachmentLabels(caller));
    ExecModal(*dialog);
}

void TfrmAllegaCartella::Preset(const AttachmentSlots &attachments)
{
    for (int row = 0; row < 3; ++row) {
        // Texts are trimmed here and again on Apply, so blanks stored in the labels do not survive
        // a round trip through the dialog.
        txtFile[row]->setText(TrimText(attachments.files[row]));
        txtDesc[row]->setText(TrimText(attachments.descriptions[row]));
    }
}

void TfrmAllegaCartella::btnApplicaClick()
{
    AttachmentSlots edited;
    for (int row = 0; row < 3; ++row) {
        edited.files[row] = TrimText(txtFile[row]->text());
        edited.descriptions[row] = TrimText(txtDesc[row]->text());
    }
    // An unknown key writes nothing and leaves the dialog open.
    if (Keys().Deliver(TrimText(lblMemory->text()), edited))
        closeByButton(QDialog::Accepted);
}

// Closing without delivering leaves the caller's labels with their earlier texts.
void TfrmAllegaCartella::btnAnnullaClick()
{
    closeByButton();
}
