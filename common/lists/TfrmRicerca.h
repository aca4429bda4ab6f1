#pragma once

#include "common/fields/CallerKeys.h"
#include "common/lists/ResultDialog.h"
#include "common/platform/Modal.h"

#include <QLabel>
#include <QList>

#include <memory>
#include <utility>

// A filter of the filter page: its caption, its edit and the record field it searches.
struct SearchFilterSpec {
    QString control; // "txtCognome"; its highlight is "eff" + the rest
    QString caption;
    int field;
};

// What one search dialog is: its row of differences from the family.
struct RicercaMember {
    ResultMember result;
    QList<SearchFilterSpec> filters; // ten, in filter (and Enter) order
    bool boldFilters = false;
    QString countWording = QStringLiteral("Il presente riepilogo contiene ");
    // The writers of the member's keys, registered by the windows that take its records;
    // a chosen record goes to the one under the trimmed caller key, if any.
    const CallerKeys<FoundRecord> *keys = nullptr;
};

// The search dialog: ten filters on the filter page; the search replaces it by the
// result page for the rest of the dialog's life. The caller writes its key into
// lblMemory before showing it.
class TfrmRicerca : public ResultDialog
{
    Q_OBJECT
public:
    TfrmRicerca(QWidget *owner, RicercaMember member);
    ~TfrmRicerca() override;

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();

    QWidget *panAvvio = nullptr;
    QPushButton *btnCerca = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QLabel *lblAttendere = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblMemory = nullptr;

protected:
    void formShow() override;
    void formClose() override;
    void writeChosen(const FoundRecord &found) override;

private:
    struct Filter {
        QLineEdit *edit;
        int field;
    };

    RicercaMember search;
    QList<Filter> filters;
};

// A window opens a member's search: the dialog, made over owner with the arguments its
// constructor takes after it (the archive of an open year), is given the caller's key,
// shown modally and freed.
template <typename Dialog, typename Owner, typename... Args>
void OpenSearch(Owner &&owner, const QString &key, Args &&...args)
{
    auto dialog = std::make_unique<Dialog>(std::forward<Owner>(owner), std::forward<Args>(args)...);
    dialog->lblMemory->setText(key);
    ExecModal(*dialog);
}
