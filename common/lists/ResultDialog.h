#pragma once

#include "common/lists/ResultLines.h"
#include "common/lists/ResultPage.h"
#include "common/records/RecordLayout.h"
#include "common/widgets/FixedDialog.h"

#include <functional>

class ArchiveFile;
class ResultDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What a search dialog or list window reads and how it shows it: the archive, the
// line of a record and the title of the printed list, the window's size and, where
// the member has them, controls of its own added once the family's are made.
struct ResultMember {
    QString objectName;                 // "frmTrovaClienti"
    QString caption;
    const RecordLayout *layout = nullptr;
    std::function<QString()> archivePath; // a file in the program folder or the open year's
    ResultColumns columns;
    QString printTitle;
    QSize size{862, 560};
    std::function<void(ResultDialog &window)> extraControls = {};
};

// A record chosen in a result list, handed to the window that receives it.
struct FoundRecord {
    Record record;
    int position; // 1-based
};

// The window shared by the search dialogs and the list windows: the result page with,
// under it, the double-click hint, print and close; and the load of a double-clicked
// line. The page's controls are reachable here by their names too.
class ResultDialog : public FixedDialog
{
    Q_OBJECT
public:
    ~ResultDialog() override;

    void setVisible(bool visible) override;

    void btnTrovaClick() { page->btnTrovaClick(); }
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

    QWidget *panContainer = nullptr;
    ResultPage *page = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QListWidget *lstRecords = nullptr;
    QLabel *lblTrovate = nullptr; // search dialogs only
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;

    QStringList lines() const { return page->lines(); }

protected:
    ResultDialog(QWidget *owner, ResultMember member, bool withCountLabel);

    const ResultMember &member() const { return row; }
    ArchiveFile archive() const;
    // Adds the member's own controls; called by the member's family once it is built.
    void addExtraControls();

    // Run when the window is shown and when it closes.
    virtual void formShow();
    virtual void formClose();
    // Writes a chosen record where it goes; nothing when the window has no target.
    virtual void writeChosen(const FoundRecord &found) = 0;

private:
    ResultMember row;
};
