#include "common/lists/TfrmElenco.h"

#include "common/records/ArchiveFile.h"

#include <QLineEdit>

TfrmElenco::TfrmElenco(QWidget *owner, ElencoMember member)
    : ResultDialog(owner, member.result, false), list(std::move(member))
{
}

TfrmElenco::~TfrmElenco() = default;

void TfrmElenco::formShow()
{
    ResultDialog::formShow();
    // A failure stops the fill without a word; the lines read before it are listed.
    QStringList found;
    CollectResultLines(archive(), member().columns, {}, list.condition, found);
    showLines(std::move(found));
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmElenco::writeChosen(const FoundRecord &found)
{
    if (list.load)
        list.load(found);
}
