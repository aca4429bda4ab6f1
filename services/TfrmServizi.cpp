#include "services/TfrmServizi.h"

#include "clients/SchedaCliente.h"
#include "clients/TfrmTrovaClienti.h"
#include "common/checkers/CheckerWindows.h"
#include "common/help/HelpTopics.h"
#include "services/SchedaServizio.h"
#include "services/ServiziHelp.h"

TfrmServizi *frmServizi = nullptr;

namespace {

// Fields stand in rows 48 pixels apart, each with its caption above it.
QRect cell(int row, int x, int width)
{
    return QRect(x, 30 + 48 * row, width, 24);
}

QRect buttonAt(const QRect &field, int nth = 0)
{
    return QRect(field.right() + 7 + 28 * nth, field.y(), 24, 24);
}

QList<SchedaField> serviceFields()
{
    using K = FieldKind;
    return {
        {"ID", "txtID", K::Plain, "Codice ID servizio:", cell(0, 16, 200)},
        {"Tipologia", "txtTipologia", K::Plain, "Tipologia:", cell(0, 290, 694)},
        {"Descrizione", "txtDescrizione", K::Plain, "Descrizione:", cell(1, 16, 968)},
        {"Tariffa", "txtTariffa", K::Money, "Tariffa:", cell(2, 16, 130), "0,00"},
        {"DataRic", "txtDataRic", K::Date, "Data richiesta:", cell(2, 168, 130), {}, true, 0, {}, "dataric"},
        {"DataEsp", "txtDataEsp", K::Date, "Data espletamento:", cell(2, 320, 130), {}, false, 0, {}, "dataesp"},
        {"Pagamento", "txtPagamento", K::Plain, "Modalità di pagamento:", cell(2, 472, 512)},
        {"Cliente", "txtCliente", K::Plain, "Cognome e nome Cliente:", cell(3, 16, 330)},
        {"CodFisc", "txtCodFisc", K::Code, "Codice fiscale:", cell(3, 392, 200)},
        {"Ditta", "txtDitta", K::Plain, "Denominazione Ditta:", cell(3, 640, 344)},
        {"Iva", "txtIva", K::Digits, "Partita IVA:", cell(4, 16, 150)},
        {"Stato", "txtStato", K::Plain, "Stato avanzamento:", cell(4, 212, 772)},
        {"Uffici", "txtUffici", K::Plain, "Uffici contattati:", cell(5, 16, 968)},
        {"Documenti", "txtDocumenti", K::Plain, "Documenti prodotti:", cell(6, 16, 968)},
        {"Questioni", "txtQuestioni", K::Plain, "Questioni in sospeso:", cell(7, 16, 968)},
        {"Note", "txtNote", K::Plain, "Note:", cell(8, 16, 968)},
        {"Copia", "txtCopia", K::File, "Fattura rilasciata al Cliente:", cell(9, 16, 560), {}, false, 0, {}, {},
         {QStringLiteral("Seleziona il file della fattura da allegare alla scheda corrente."),
          QStringLiteral("Apri il file della fattura allegata alla scheda corrente."),
          QStringLiteral("Cancella la copia digitale della fattura rilasciata al Cliente.")}},
        {"Pagato", "chkPagato", K::YesNo, "Pagato", QRect(830, 30 + 48 * 9, 150, 24)},
    };
}

QRect fieldPlace(const QList<SchedaField> &fields, const char *control)
{
    for (const SchedaField &field : fields) {
        if (qstrcmp(field.control, control) == 0)
            return field.geometry;
    }
    return {};
}

} // namespace

TfrmServizi::TfrmServizi(QWidget *parent) : TfrmScheda(parent)
{
    SchedaMember service;
    service.objectName = QStringLiteral("frmServizi");
    service.title = QStringLiteral("Registro Servizi");
    service.layout = &SchedaServizio::Layout();
    service.fields = serviceFields();
    service.attachmentKey = QStringLiteral("servizi");
    service.duplicateClears = {QStringLiteral("txtCopia")};
    service.helpTitle = HelpTopic::Servizi;
    service.helpText = ServiziHelpText();
    service.recordHeight = 500;

    service.commands = {
        {"cmdNuovo"},
        {"cmdDuplica"},
        {"cmdSalva"},
        {"cmdTrova"},
        {"|"},
        {"cmdFile"},
        {"cmdStampa"},
        {"|"},
        {"cmdPrimo"},
        {"cmdIndietro"},
        {"lblPosizione"},
        {"cmdAvanti"},
        {"cmdUltimo"},
        {"|"},
        {"cmdEsporta"},
        {"cmdNonPagati", QStringLiteral("Visualizza il riepilogo dei servizi non ancora saldati dai Clienti."), {},
         QStringLiteral("Insoluti")},
        {"|"},
        {"cmdGuida"},
        {"cmdEsci"},
    };

    const QString check = QStringLiteral(":/pictures/btn_controlla.svg");
    const QString arrow = QStringLiteral(":/pictures/imp_freccia.svg");
    const QRect id = fieldPlace(service.fields, "txtID");
    service.buttons = {
        {"impServizioOrd", buttonAt(id, 0), arrow,
         QStringLiteral("Importa i dati dal tariffario dei servizi con tariffa ordinaria."),
         [this] { impServizioOrdClick(); }},
        {"impServizioSco", buttonAt(id, 1), QStringLiteral(":/pictures/imp_moneta.svg"),
         QStringLiteral("Importa i dati dal tariffario dei servizi con tariffa scontata."),
         [this] { impServizioScoClick(); }},
        {"impCliente", buttonAt(fieldPlace(service.fields, "txtCliente")), arrow,
         QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti."), [this] { impClienteClick(); }},
        {"btnCodFisc", buttonAt(fieldPlace(service.fields, "txtCodFisc")), check,
         QStringLiteral("Controlla il codice fiscale."), [this] { btnCodFiscClick(); }},
        {"btnIva", buttonAt(fieldPlace(service.fields, "txtIva")), check,
         QStringLiteral("Controlla il numero di partita IVA."), [this] { btnIvaClick(); }},
    };

    const QString required = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    service.checks = {
        {"txtID", required + QStringLiteral("il codice identificativo del servizio.")},
        {"txtTipologia", required + QStringLiteral("la tipologia di servizio.")},
        {"txtDescrizione", required + QStringLiteral("la descrizione del servizio.")},
        {"txtTariffa", required + QStringLiteral("la tariffa.")},
        {"txtDataRic", required + QStringLiteral("la data di richiesta del servizio.")},
        {"txtCliente", required + QStringLiteral("il nome del Cliente.")},
        {"txtCodFisc", required + QStringLiteral("il codice fiscale del Cliente.")},
    };
    build(std::move(service));

    // A client chosen in the client search opened here fills the client's four fields.
    ClientImportKeys().Register(QStringLiteral("servizi"), this, [this](const FoundRecord &found) {
        const Record &client = found.record;
        setFieldText(QStringLiteral("txtCliente"),
                     client.text(SchedaCliente::Cognome) + QLatin1Char(' ') + client.text(SchedaCliente::Nome));
        setFieldText(QStringLiteral("txtCodFisc"), client.text(SchedaCliente::CodFisc));
        setFieldText(QStringLiteral("txtDitta"), client.text(SchedaCliente::Zona));
        setFieldText(QStringLiteral("txtIva"), client.text(SchedaCliente::Iva));
    });
}

void TfrmServizi::impServizioOrdClick()
{
}

void TfrmServizi::impServizioScoClick()
{
}

void TfrmServizi::impClienteClick()
{
    TfrmTrovaClienti::Trova(this, QStringLiteral("servizi"));
}

void TfrmServizi::btnCodFiscClick()
{
    OpenFiscalCodeChecker(this, fieldText(QStringLiteral("txtCodFisc")));
}

void TfrmServizi::btnIvaClick()
{
    OpenVatChecker(this, fieldText(QStringLiteral("txtIva")));
}
