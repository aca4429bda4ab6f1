#pragma once

#include "common/fields/FieldSet.h"
#include "common/lists/TfrmRicerca.h"

#include <functional>

// The client search, and the client import dialog of every window that takes a
// client's name and codes: the caller's key says where a chosen client goes.
class TfrmTrovaClienti : public TfrmRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner);
    ~TfrmTrovaClienti() override;
};

// The line of a client in the search: name, fiscal code, company, contact, note.
const ResultColumns &ClientResultColumns();

// A window that takes a client registers here, under its caller key, what it writes of
// a chosen client.
CallerKeys<FoundRecord> &ClientImportKeys();

// The name a window takes from a chosen client: the surname, a blank and the first name
// (a client without a first name gives the surname and the blank, which a Save trims).
QString ClientImportName(const Record &client);

// The controls a window fills from a chosen client, one for each client field it takes
// (empty: not taken): the name as ClientImportName gives it, the fiscal code, the company,
// the VAT number, the phone and the e-mail.
struct ClientImportControls {
    QString name = {};
    QString code = {};
    QString company = {};
    QString vat = {};
    QString phone = {};
    QString email = {};
};

// What a window registers under its key: the chosen client's fields written into the
// given controls, in that order, through the window's field writing.
std::function<void(const FoundRecord &)> ImportClientInto(FieldWriter write, const ClientImportControls &controls);
