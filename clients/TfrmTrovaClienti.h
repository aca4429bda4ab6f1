#pragma once

#include "common/lists/TfrmRicerca.h"

// The client search, and the client import dialog of every window that takes a
// client's name and codes: the caller's key says where a chosen client goes.
class TfrmTrovaClienti : public TfrmRicerca
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner);
    ~TfrmTrovaClienti() override;

    // Opens the dialog over owner with the caller key, modally, and frees it after.
    static void Trova(QWidget *owner, const QString &key);
};

// The line of a client in the search: name, fiscal code, company, contact, note.
const ResultColumns &ClientResultColumns();

// A window that takes a client registers here, under its caller key, what it writes of
// a chosen client.
CallerKeys<FoundRecord> &ClientImportKeys();

// The name a window takes from a chosen client: the surname, a blank and the first name
// (a client without a first name gives the surname and the blank, which a Save trims).
QString ClientImportName(const Record &client);
