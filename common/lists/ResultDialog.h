#pragma once

#include "common/widgets/FixedDialog.h"
#include "common/records/RecordLayout.h"
#include "common/lists/ResultLines.h"

#include <functional>

class ArchiveFile;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What a search dialog or list window reads and how it shows it: the archive, the
// line of a record and the title of the printed list.
struct ResultMember {
    QString objectName;                 // "frmTrovaClienti"
    QString caption;
    const RecordLayout *layout = nullptr;
    std::function<QString()> archivePath; // a file in the program folder or the open year's
    ResultColumns columns;
    QString printTitle;
};

// A record chosen in a result list, handed to the window that receives it.
struct FoundRecord {
    Record record;
    int position; // 1-based
};

// The page shared by the search dialogs and the list windows: the find field, the
// sorted list of result lines, print and close, and the load of a double-clicked line.
class ResultDialog : public FixedDialog
{
    Q_OBJECT
public:
    ~ResultDialog() override;

    void setVisible(bool visible) override;

    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

    QWidget *panContainer = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QListWidget *lstRecords = nullptr;
    QLabel *lblTrovate = nullptr; // search dialogs only
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;

    QStringList lines() const; // as they stand in the list

protected:
    ResultDialog(QWidget *owner, ResultMember member, bool withCountLabel);

    const ResultMember &member() const { return row; }
    ArchiveFile archive() const;
    // The list shows exactly these lines, in the order of result lists.
    void showLines(QStringList found);

    // Run when the window is shown and when it closes.
    virtual void formShow();
    virtual void formClose();
    // Writes a chosen record where it goes; nothing when the window has no target.
    virtual void writeChosen(const FoundRecord &found) = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ResultMember row;
    QString rememberedKey;
};
