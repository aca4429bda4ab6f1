#pragma once

#include "common/lists/ResultDialog.h"

// What one list window is: its row of differences from the family.
struct ElencoMember {
    ResultMember result;
    // The test a record must pass to be listed; a record it cannot judge is skipped.
    RecordCondition condition;
    // Shows a chosen record in the archive window of its archive.
    std::function<void(const FoundRecord &found)> load;
    // Lists when shown; otherwise the member lists by its own command, through refill.
    bool fillOnShow = true;
    // In place of condition, where the test compares with something taken once for each
    // fill (today's date, read once and not for every record): makes the test then.
    std::function<RecordCondition()> conditionOfFill = {};
};

// The list window: the result page only, listing the records that pass the member's
// condition.
class TfrmElenco : public ResultDialog
{
    Q_OBJECT
public:
    TfrmElenco(QWidget *owner, ElencoMember member);
    ~TfrmElenco() override;

    // Lists again. A fill cut short by a failure lists the lines read before it and
    // says so with the archive failure message; false then.
    bool refill();

protected:
    void formShow() override;
    void writeChosen(const FoundRecord &found) override;

private:
    ElencoMember list;
};
