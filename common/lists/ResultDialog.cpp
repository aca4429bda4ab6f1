/*
 * The window shared by search and list dialogs, built around a ResultPage with a hint, an optional
 * count label, and print and close buttons under it. The page's controls are copied into public
 * pointers so callers can reach them by name. setVisible turns the moves between hidden and shown
 * into formShow and formClose, which reset the page's find and clear its lines. A double-click
 * hands every archive record whose rebuilt line matches the chosen one to the subclass's
 * writeChosen, closes as accepted, and warns if the archive could not be read whole.
 */
#include "common/lists/ResultDialog.h"

#include "common/platform/Messages.h"
#include "common/print/ReportTemplates.h"
#include "common/records/ArchiveFile.h"
#include "common/widgets/WindowLook.h"

#include <QLabel>
#include <QPushButton>

ResultDialog::ResultDialog(QWidget *owner, ResultMember member, bool withCountLabel)
    : FixedDialog(owner, member.caption, member.size), row(std::move(member))
{
    setObjectName(row.objectName);
    const int width = row.size.width();
    const int height = row.size.height();
    const QFont text = PixelFont(QStringLiteral("Verdana"), 12);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(0, 0, width, height);

    page = new ResultPage(panContainer);
    // The page leaves 16 px on each side and 102 px at the bottom for hint, count and buttons:
    // 830x458 for the default 862x560.
    page->setGeometry(16, 12, width - 32, height - 102);
    txtTrova = page->txtTrova;
    btnTrova = page->btnTrova;
    lstRecords = page->lstRecords;
    connect(page, &ResultPage::lstRecordsDblClick, this, &ResultDialog::lstRecordsDblClick);

    MakeLabel(panContainer, QStringLiteral("lblDoppioClic"),
              QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
              {16, height - 84}, text, QColor(0xDC, 0x14, 0x3C));

    if (withCountLabel) {
        // lblTrovate stays null without the count label, so any code that uses it must check for
        // null first.
        lblTrovate = MakeLabel(panContainer, QStringLiteral("lblTrovate"), QString(), {16, height - 60},
                               PixelFont(QStringLiteral("Verdana"), 12, true));
        lblTrovate->setFixedWidth(480);
    }

    // Chiudi ends 16 px from the right edge (width - 177 + 161) and Stampa ends 12 px before it;
    // at width 862 they start at 685 and 512.
    btnStampa = MakeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"),
                           {width - 350, height - 54, 161, 41});
    connect(btnStampa, &QPushButton::clicked, this, &ResultDialog::btnStampaClick);
    btnChiudi = MakeButton(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                           {width - 177, height - 54, 161, 41});
    connect(btnChiudi, &QPushButton::clicked, this, &ResultDialog::btnChiudiClick);
}

ResultDialog::~ResultDialog() = default;

void ResultDialog::addExtraControls()
{
    // extraControls is optional, and a member without one adds nothing.
    if (row.extraControls)
        row.extraControls(*this);
}

void ResultDialog::setVisible(bool visible)
{
    // Read before the base call changes it, so a repeated setVisible(true) on a shown window does
    // not reset the find again.
    const bool wasVisible = isVisible();
    FixedDialog::setVisible(visible);
    if (visible && !wasVisible)
        formShow();
    else if (!visible && wasVisible)
        formClose();
}

void ResultDialog::formShow()
{
    page->resetFind();
}

void ResultDialog::formClose()
{
    page->clearLines();
}

ArchiveFile ResultDialog::archive() const
{
    // A new ArchiveFile is made on each call from the path function, so the path is asked for
    // afresh every time; layout must be non-null here.
    return ArchiveFile(row.archivePath(), *row.layout);
}

void ResultDialog::btnStampaClick()
{
    // Prints the page's lines as they stand now.
    PrintList(this, row.printTitle, lines());
}

void ResultDialog::btnChiudiClick()
{
    closeByButton();
}

void ResultDialog::lstRecordsDblClick()
{
    const QString chosen = page->selectedLine();
    // Starts true, so with no line selected the window just closes, with no warning.
    bool readWhole = true;
    if (!chosen.isNull()) {
        // What was written before a failure stays written, as the equal records before
        // it were; the window closes all the same.
        readWhole = ForEachRecordWithLine(archive(), row.columns, chosen,
                                          [this](const Record &record, int position) { writeChosen({record, position}); });
    }
    // The window closes as accepted whether or not anything was found or read.
    closeByButton(QDialog::Accepted);
    // The card on screen may not be the chosen one: saying nothing would let the clerk
    // type into it and save it over another record.
    if (!readWhole)
        ShowPlain(ArchiveFailureMessage());
}
