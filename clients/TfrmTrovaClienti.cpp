#include "clients/TfrmTrovaClienti.h"

#include "clients/SchedaCliente.h"
#include "common/Modal.h"
#include "common/ProgramFolder.h"

#include <QLabel>
#include <QPointer>

#include <memory>
#include <vector>

namespace {

using namespace SchedaCliente;

struct ClientImport {
    QString key;
    QPointer<QObject> target;
    std::function<void(const FoundRecord &)> writer;
};

std::vector<ClientImport> &ClientImports()
{
    static std::vector<ClientImport> imports;
    return imports;
}

bool DeliverClient(const QString &key, const FoundRecord &found)
{
    for (const ClientImport &import : ClientImports()) {
        if (import.key == key && !import.target.isNull()) {
            import.writer(found);
            return true;
        }
    }
    return false;
}

RicercaMember ClientSearch()
{
    return {
        .result = {
            .objectName = QStringLiteral("frmTrovaClienti"),
            .caption = QStringLiteral(" Trova Clienti in archivio"),
            .layout = &Layout(),
            .archivePath = [] { return ProgramFolder() + QString::fromLatin1(FileName); },
            .columns = ClientResultColumns(),
            .printTitle = QStringLiteral("Riepilogo Clienti in archivio"),
        },
        .filters = {
            {"txtCognome", QStringLiteral("Cognome:"), Cognome},
            {"txtNome", QStringLiteral("Nome:"), Nome},
            {"txtCodice", QStringLiteral("Codice Cliente:"), Codice},
            {"txtCategoria", QStringLiteral("Categoria:"), Categoria},
            {"txtCodFisc", QStringLiteral("Codice fiscale:"), CodFisc},
            {"txtIva", QStringLiteral("Partita IVA:"), Iva},
            {"txtZona", QStringLiteral("Denominazione Ditta:"), Zona},
            {"txtProdotti", QStringLiteral("Servizi richiesti:"), Prodotti},
            {"txtAcquisto", QStringLiteral("Pagamento rateale in corso:"), Acquisto},
            {"txtNote", QStringLiteral("Note:"), Note},
        },
        .writeBack = DeliverClient,
    };
}

} // namespace

const ResultColumns &ClientResultColumns()
{
    static const ResultColumns columns = {
        {QString(), {Cognome, Nome}, 28},
        {QStringLiteral("  C.F. "), {CodFisc}, 16},
        {QStringLiteral("  Ditta: "), {Zona}, 28},
        {QStringLiteral("  Tel. "), {Recapito}, 14},
        {QStringLiteral("  Note: "), {Note}},
    };
    return columns;
}

void RegisterClientImport(const QString &key, QObject *target, std::function<void(const FoundRecord &)> writer)
{
    std::erase_if(ClientImports(),
                  [&key](const ClientImport &import) { return import.key == key || import.target.isNull(); });
    ClientImports().push_back({key, target, std::move(writer)});
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner) : TfrmRicerca(owner, ClientSearch())
{
}

TfrmTrovaClienti::~TfrmTrovaClienti() = default;

void TfrmTrovaClienti::Trova(QWidget *owner, const QString &key)
{
    auto dialog = std::make_unique<TfrmTrovaClienti>(owner);
    dialog->lblMemory->setText(key);
    ExecModal(*dialog);
}
