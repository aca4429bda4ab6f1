#include "common/lists/ResultDialog.h"

#include "common/records/ArchiveFile.h"
#include "common/fields/FieldFilters.h"
#include "common/platform/Messages.h"
#include "common/print/ReportTemplates.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/WindowLook.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

// Every line is as wide as the longest the office ever needs, so that long lines
// scroll sideways instead of being cut by the list's width.
class WideLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {1600, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

} // namespace

ResultDialog::ResultDialog(QWidget *owner, ResultMember member, bool withCountLabel)
    : FixedDialog(owner, member.caption, QSize(862, 560)), row(std::move(member))
{
    setObjectName(row.objectName);
    const QFont text = PixelFont(QStringLiteral("Verdana"), 12);
    const QColor crimson(0xDC, 0x14, 0x3C);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(0, 0, 862, 560);

    MakeLabel(panContainer, QStringLiteral("lblIstruzioni1"),
              QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                             "premere il pulsante Trova."),
              {16, 12}, text);
    MakeLabel(panContainer, QStringLiteral("lblIstruzioni2"),
              QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                             "nuovo clic su Trova."),
              {16, 32}, text);

    txtTrova = new QLineEdit(panContainer);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setGeometry(16, 60, 650, 30);
    txtTrova->setFont(PixelFont(QStringLiteral("Verdana"), 14));
    btnTrova = MakeButton(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"), {685, 56, 161, 38});
    connect(btnTrova, &QPushButton::clicked, this, &ResultDialog::btnTrovaClick);
    // Enter only moves to Trova; the find runs on its click.
    InstallEnterAction(txtTrova, [this] { btnTrova->setFocus(Qt::TabFocusReason); });

    lstRecords = new QListWidget(panContainer);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setGeometry(16, 104, 830, 366);
    QFont courier(QStringLiteral("Courier New"), 12);
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    lstRecords->setFont(courier);
    lstRecords->setStyleSheet(QStringLiteral("QListWidget { color: black; }"));
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setUniformItemSizes(true);
    lstRecords->setItemDelegate(new WideLineDelegate(lstRecords));
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->viewport()->installEventFilter(this);

    MakeLabel(panContainer, QStringLiteral("lblDoppioClic"),
              QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), {16, 476}, text,
              crimson);

    if (withCountLabel) {
        lblTrovate = MakeLabel(panContainer, QStringLiteral("lblTrovate"), QString(), {16, 500},
                               PixelFont(QStringLiteral("Verdana"), 12, true));
        lblTrovate->setFixedWidth(480);
    }

    btnStampa = MakeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), {512, 506, 161, 41});
    connect(btnStampa, &QPushButton::clicked, this, &ResultDialog::btnStampaClick);
    btnChiudi = MakeButton(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), {685, 506, 161, 41});
    connect(btnChiudi, &QPushButton::clicked, this, &ResultDialog::btnChiudiClick);
}

ResultDialog::~ResultDialog() = default;

void ResultDialog::setVisible(bool visible)
{
    const bool wasVisible = isVisible();
    FixedDialog::setVisible(visible);
    if (visible && !wasVisible)
        formShow();
    else if (!visible && wasVisible)
        formClose();
}

void ResultDialog::formShow()
{
    rememberedKey.clear();
    lstRecords->clearSelection();
    lstRecords->setCurrentRow(-1);
    txtTrova->clear();
}

void ResultDialog::formClose()
{
    lstRecords->clear();
}

QStringList ResultDialog::lines() const
{
    QStringList all;
    all.reserve(lstRecords->count());
    for (int i = 0; i < lstRecords->count(); ++i)
        all.append(lstRecords->item(i)->text());
    return all;
}

ArchiveFile ResultDialog::archive() const
{
    return ArchiveFile(row.archivePath(), *row.layout);
}

void ResultDialog::showLines(QStringList found)
{
    // Sorted once and added at once: the same order as inserting each line at its
    // place, without moving the list for every line of a large archive.
    SortResultLines(found);
    lstRecords->clear();
    lstRecords->addItems(found);
}

void ResultDialog::btnTrovaClick()
{
    if (lstRecords->count() == 0) {
        ShowPlain(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    if (lstRecords->selectedItems().isEmpty())
        lstRecords->setCurrentRow(0);
    const QString key = LowerAZ(txtTrova->text());
    if (const std::optional<int> found = FindResultLine(lines(), lstRecords->currentRow(), key, key == rememberedKey)) {
        lstRecords->setCurrentRow(*found);
        lstRecords->scrollToItem(lstRecords->item(*found));
    }
    rememberedKey = key;
}

void ResultDialog::btnStampaClick()
{
    PrintList(this, row.printTitle, lines());
}

void ResultDialog::btnChiudiClick()
{
    closeByButton();
}

void ResultDialog::lstRecordsDblClick()
{
    const QList<QListWidgetItem *> selected = lstRecords->selectedItems();
    if (!selected.isEmpty()) {
        // A failure keeps what was written before it, and the window closes all the same.
        ForEachRecordWithLine(archive(), row.columns, selected.first()->text(),
                              [this](const Record &record, int position) { writeChosen({record, position}); });
    }
    closeByButton(QDialog::Accepted);
}

bool ResultDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        lstRecordsDblClick();
        return true;
    }
    return FixedDialog::eventFilter(watched, event);
}
