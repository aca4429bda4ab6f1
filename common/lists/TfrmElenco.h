#pragma once

#include "common/lists/ResultDialog.h"

// What one list window is: its row of differences from the family.
struct ElencoMember {
    ResultMember result;
    RecordCondition condition; // the test a record must pass to be listed
    // Shows a chosen record in the archive window of its archive.
    std::function<void(const FoundRecord &found)> load;
};

// The list window: the result page only, listing when shown the records that pass the
// member's condition.
class TfrmElenco : public ResultDialog
{
    Q_OBJECT
public:
    TfrmElenco(QWidget *owner, ElencoMember member);
    ~TfrmElenco() override;

protected:
    void formShow() override;
    void writeChosen(const FoundRecord &found) override;

private:
    ElencoMember list;
};
