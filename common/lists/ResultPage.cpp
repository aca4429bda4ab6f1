#include "common/lists/ResultPage.h"

#include "common/fields/FieldFilters.h"
#include "common/lists/ResultLines.h"
#include "common/platform/Messages.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/WindowLook.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

constexpr int ListTop = 92;
constexpr int ButtonWidth = 161;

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

ResultPage::ResultPage(QWidget *parent, FindEnter enter) : QWidget(parent)
{
    setObjectName(QStringLiteral("panRisultati"));
    const QFont text = PixelFont(QStringLiteral("Verdana"), 12);
    MakeLabel(this, QStringLiteral("lblIstruzioni1"),
              QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e "
                             "premere il pulsante Trova."),
              {0, 0}, text);
    MakeLabel(this, QStringLiteral("lblIstruzioni2"),
              QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                             "nuovo clic su Trova."),
              {0, 20}, text);

    txtTrova = new QLineEdit(this);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setFont(PixelFont(QStringLiteral("Verdana"), 14));
    btnTrova = MakeButton(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"), {0, 44, ButtonWidth, 38});
    connect(btnTrova, &QPushButton::clicked, this, &ResultPage::btnTrovaClick);
    // Enter never starts the find, which runs on Trova's click; at most it moves there.
    InstallEnterAction(txtTrova, [this, enter] {
        if (enter == FindEnter::MovesToTrova)
            btnTrova->setFocus(Qt::TabFocusReason);
    });

    lstRecords = new QListWidget(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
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
}

void ResultPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    txtTrova->setGeometry(0, 48, width() - ButtonWidth - 19, 30);
    btnTrova->move(width() - ButtonWidth, 44);
    lstRecords->setGeometry(0, ListTop, width(), height() - ListTop);
}

void ResultPage::showLines(QStringList lines)
{
    // Sorted once and added at once: the same order as inserting each line at its
    // place, without moving the list for every line of a large archive.
    SortResultLines(lines);
    lstRecords->clear();
    lstRecords->addItems(lines);
}

void ResultPage::clearLines()
{
    lstRecords->clear();
}

QStringList ResultPage::lines() const
{
    QStringList all;
    all.reserve(lstRecords->count());
    for (int i = 0; i < lstRecords->count(); ++i)
        all.append(lstRecords->item(i)->text());
    return all;
}

QString ResultPage::selectedLine() const
{
    const QList<QListWidgetItem *> selected = lstRecords->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void ResultPage::resetFind()
{
    rememberedKey.clear();
    lstRecords->clearSelection();
    lstRecords->setCurrentRow(-1);
    txtTrova->clear();
}

void ResultPage::btnTrovaClick()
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

bool ResultPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        emit lstRecordsDblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
