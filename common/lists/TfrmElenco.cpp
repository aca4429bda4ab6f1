/*
 * The list window fills its result page with the records that pass the member's condition, either
 * when shown or through refill, and hands a chosen record to the member's load.
 */
#include "common/lists/TfrmElenco.h"

#include "common/platform/Messages.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/WaitCursor.h"

#include <QLineEdit>

TfrmElenco::TfrmElenco(QWidget *owner, ElencoMember member)
    : ResultDialog(owner, member.result, false), list(std::move(member))
{
    addExtraControls();
}

TfrmElenco::~TfrmElenco() = default;

bool TfrmElenco::refill()
{
    bool readWhole = false;
    {
        const WaitCursor busy;
        LineList found;
        // A condition of fill is made once here, before any record is read, so every record of
        // this fill is judged against the same moment.
        const RecordCondition condition = list.conditionOfFill ? list.conditionOfFill() : list.condition;
        readWhole = CollectResultLines(archive(), member().columns, {}, condition, found);
        // The wait cursor's block closes after the lines are shown and before the failure message,
        // which then appears over the lines that were read.
        page->showLines(std::move(found));
    }
    // A list cut short would otherwise look, and print, as complete.
    if (!readWhole)
        ShowPlain(ArchiveFailureMessage());
    return readWhole;
}

void TfrmElenco::formShow()
{
    ResultDialog::formShow();
    if (list.fillOnShow)
        refill();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmElenco::writeChosen(const FoundRecord &found)
{
    if (list.load)
        list.load(found);
}
