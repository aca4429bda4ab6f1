/*
 * Builds the protocol register's period summary: an export window whose grid is filled only by the
 * window's own search over the open year's archive. The constructor adds the band in this order: a
 * caption, the start date, a second caption, the end date and the search command. It then puts
 * today in the end date. The search requires both dates, then has them checked as an interval.
 * Only an accepted interval is stored in period and followed by refill, which runs the member's
 * fill over the archive with RegisteredWithin as its condition. The fill reads period through the
 * window pointer at each call, so every refill uses the latest accepted period.
 */
#include "protocol/TfrmRiepProtocollo.h"

#include "common/fields/FieldSet.h"
#include "common/help/HelpTopics.h"
#include "common/platform/Clock.h"
#include "common/platform/Messages.h"
#include "common/records/ArchiveFile.h"
#include "common/records/TextRoutines.h"
#include "common/records/ValueTexts.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WindowLook.h"
#include "protocol/SchedaProtocollo.h"
#include "protocol/TfrmExpProtocollo.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Shown by the band as the hint of both date fields.
const QString DateHint = QStringLiteral("Indica una data nel formato gg/mm/aaa.");

// The period's two dates are typed, not picked: plain fields of ten characters, centred,
// which the band places.
QList<SchedaField> PeriodFields()
{
    // The two fields differ only in name: each is 110 by 26, holds ten characters, is centred and
    // has no highlight.
    const auto date = [](const char *field) {
        return SchedaField{.field = QLatin1String(field), .geometry = QRect(0, 0, 110, 26), .maxLength = 10,
                           .highlight = FieldHighlight::None, .alignment = Qt::AlignHCenter};
    };
    // The constructor finds these controls as txtDataInizio and txtDataFine.
    return {date("DataInizio"), date("DataFine")};
}

// adjustSize fits the label to its text before the band is given it, so the band places it at its
// real size.
QLabel *MakeCaption(const QString &name, const QString &text)
{
    auto *caption = new QLabel(text);
    caption->setObjectName(name);
    caption->setFont(PixelFont(QStringLiteral("Verdana"), 12, true));
    caption->adjustSize();
    return caption;
}

} // namespace

// Passed to the member as its help text; paragraphs are separated by a blank line with CR LF line
// ends.
QString RiepProtocolloHelpText()
{
    return QStringLiteral(
        "Il riepilogo elenca i documenti protocollati in un qualsiasi intervallo di tempo dell'anno solare aperto "
        "nel registro e ne consente l'esportazione in un foglio elettronico, che può essere aperto con "
        "qualsiasi programma in grado di leggere il formato .XLS.\r\n\r\n"
        "Per ottenere l'elenco basta indicare la data di inizio e quella di fine dell'intervallo, che vengono "
        "confrontate con la data di registrazione dei documenti, e fare clic sull'icona con la lente di "
        "ingrandimento. Facendo poi clic sull'icona del foglio elettronico il file .XLS viene creato subito e, "
        "rispondendo sì alla domanda successiva, viene aperto.\r\n\r\n"
        "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
        "qualsiasi.");
}

// Starts from the register's grid member and changes only naming, help, status text, size and
// filling. With fillOnShow false the window opens with an empty grid. The fill captures the path
// by value and the window by pointer, so it depends on the window being alive whenever it runs.
EsportaMember TfrmRiepProtocollo::Member(const QString &archivePath, const TfrmRiepProtocollo *window)
{
    EsportaMember member = ProtocolGridMember();
    member.objectName = QStringLiteral("frmRiepProtocollo");
    member.caption = QStringLiteral(" Riepilogo protocollo per intervallo di tempo");
    member.helpTitle = HelpTopic::RiepProtocollo;
    member.helpText = RiepProtocolloHelpText();
    member.startStatus = QStringLiteral("Riepilogo documenti protocollati in un intervallo di tempo.");
    member.size = QSize(953, 620);
    member.fillOnShow = false;
    // Only the window's own search fills the grid, once the period has passed its checks.
    member.fill = [archivePath, window](const GridRowBuilder &rowOf) {
        return FilteredGridContent(ArchiveFile(archivePath, SchedaProtocollo::Layout()),
                                   RegisteredWithin(window->period), rowOf);
    };
    return member;
}

TfrmRiepProtocollo::TfrmRiepProtocollo(QWidget *owner, const QString &archivePath)
    : TfrmEsporta(owner, Member(archivePath, this))
{
    // The field set is a child of the window, so Qt frees it with the window.
    auto *fields = new FieldSet(this);
    fields->add(PeriodFields());
    lblCampo001 = MakeCaption(QStringLiteral("lblCampo001"), QStringLiteral("Protocollati dalla data:"));
    txtDataInizio = qobject_cast<QLineEdit *>(fields->control(QStringLiteral("txtDataInizio")));
    Label1 = MakeCaption(QStringLiteral("Label1"), QStringLiteral("alla data:"));
    txtDataFine = qobject_cast<QLineEdit *>(fields->control(QStringLiteral("txtDataFine")));
    // Nothing longer than a date is ever put there either.
    for (QLineEdit *date : {txtDataInizio, txtDataFine})
        date->setMaxLength(10);
    addBandControl(lblCampo001, QString(), 16);
    addBandControl(txtDataInizio, DateHint);
    addBandControl(Label1, QString(), 8);
    addBandControl(txtDataFine, DateHint);
    // The icon runs cmdTrovaClick, which is the only path that sets period and refills.
    cmdTrova = addCommand(QStringLiteral("cmdTrova"), QStringLiteral(":/pictures/cmd_trova.svg"),
                          QStringLiteral("Visualizza il riepilogo dei documenti protocollati nell'intervallo di tempo "
                                         "selezionato."),
                          [this] { cmdTrovaClick(); });

    // The window is made each time it is opened: it opens as the user first sees it.
    txtDataFine->setText(DateText(Today()));
    // The end date is already filled, so the cursor starts where the user must still type.
    txtDataInizio->setFocus(Qt::OtherFocusReason);
}

// For example, with the period 01/03 to 31/03, an entry registered 31/03 matches because both ends
// count. One whose DataReg text does not read as a date yields Unreadable, not a non-match.
RecordCondition RegisteredWithin(const DateInterval &period)
{
    return [period](const RecordView &entry) {
        const std::optional<QDate> registered = ReadDateText(entry.text(SchedaProtocollo::DataReg));
        return registered ? MatchIf(period.contains(*registered)) : RecordMatch::Unreadable;
    };
}

// Validates the typed period, stores it and refills the grid; on any failure it returns with the
// period and grid untouched.
void TfrmRiepProtocollo::cmdTrovaClick()
{
    // Both dates must be given before either is judged as a date.
    const QList<std::pair<QLineEdit *, QString>> required = {
        {txtDataInizio, QStringLiteral("Attenzione: per visualizzare il riepilogo è necessario indicare la data di "
                                       "inizio intervallo.")},
        {txtDataFine, QStringLiteral("Attenzione: per visualizzare il riepilogo è necessario indicare la data di "
                                     "fine intervallo.")},
    };
    // The start date is tested first, so with both blank only its warning shows and it takes the
    // focus. TrimText makes a field holding only spaces count as blank.
    for (const auto &[field, message] : required) {
        if (TrimText(field->text()).isEmpty()) {
            ShowWarning(message);
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // A refused period keeps the grid of the last search.
    const std::optional<DateInterval> checked =
        CheckedDateInterval(txtDataInizio->text(), txtDataFine->text(), txtDataInizio, txtDataFine);
    // The checker is also given both fields, and it alone handles the refusal before the early
    // return.
    if (!checked)
        return;
    // The period must be stored before refill, because the fill reads it from the window when it
    // runs.
    period = *checked;
    refill();
}
