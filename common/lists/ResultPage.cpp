#include "common/lists/ResultPage.h"

#include "common/fields/FieldFilters.h"
#include "common/lists/ResultLines.h"
#include "common/lists/ResultLinesModel.h"
#include "common/platform/Messages.h"
#include "common/records/TextRoutines.h"
#include "common/widgets/WindowLook.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ListTop = 92;
constexpr int ButtonWidth = 161;
// The narrowest a line is drawn, so that short lists look as wide as the office's own.
constexpr int NarrowestLine = 1600;

} // namespace

// Every line as wide as the longest line of the list (and never narrower than the
// office is used to), so that the list scrolls sideways to the end of that line and no
// line is cut short with an ellipsis. The lines share one fixed-pitch font: measuring
// the longest once is enough, and a line is drawn from its first character in sight to
// its last, since a line is far wider than the list and laying out the whole of every
// line drawn would be most of the list's painting.
class WideLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setLineWidth(int pixels) { lineWidth = pixels; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {lineWidth, QStyledItemDelegate::sizeHint(option, index).height()};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        if (!view || !QFontInfo(option.font).fixedPitch())
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString line = item.text;
        item.text.clear();
        QStyle *style = view->style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
        // Where the style would lay out the text, and the part of it the list shows.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRectF text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view).adjusted(margin, 0, -margin, 0);
        const double advance = QFontMetricsF(item.font).horizontalAdvance(QLatin1Char('M'));
        const auto first = qsizetype(std::max(0.0, std::floor((0 - text.left()) / advance)));
        const auto last = qsizetype(std::ceil((view->viewport()->width() - text.left()) / advance)) + 1;
        if (first >= line.size() || last <= first)
            return;
        const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (item.state & QStyle::State_Active)                               ? QPalette::Normal
                                                                                : QPalette::Inactive;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(
            group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QRectF(text.left() + double(first) * advance, text.top(), double(last - first) * advance + advance,
                                 text.height()),
                          int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                          line.mid(first, last - first));
        painter->restore();
    }

private:
    int lineWidth = NarrowestLine;
};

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

    model = new ResultLinesModel(this);
    delegate = new WideLineDelegate(this);
    lstRecords = new QListView(this);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    QFont courier(QStringLiteral("Courier New"), 12);
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    lstRecords->setFont(courier);
    lstRecords->setStyleSheet(QStringLiteral("QListView { color: black; }"));
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords->setUniformItemSizes(true);
    lstRecords->setTextElideMode(Qt::ElideNone);
    lstRecords->setItemDelegate(delegate);
    lstRecords->setModel(model);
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

void ResultPage::showLines(LineList lines)
{
    lines.sort();
    const qsizetype longest = [&lines] {
        qsizetype at = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (at < 0 || lines.bytesAt(i).size() > lines.bytesAt(at).size())
                at = i;
        }
        return at;
    }();
    // The item's own margins on both sides, and a character's room to spare.
    const QFontMetrics metrics(lstRecords->font());
    const int margins = 2 * (lstRecords->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstRecords) + 1);
    const int widest = longest < 0 ? 0 : metrics.horizontalAdvance(lines.at(longest) + QLatin1Char(' ')) + margins;
    delegate->setLineWidth(std::max(NarrowestLine, widest));
    model->setLines(std::move(lines));
}

void ResultPage::clearLines()
{
    model->setLines({});
}

const LineList &ResultPage::lines() const
{
    return model->lines();
}

int ResultPage::currentRow() const
{
    const QModelIndex current = lstRecords->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QString ResultPage::selectedLine() const
{
    const QModelIndexList selected = lstRecords->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : model->lines().at(selected.first().row());
}

void ResultPage::resetFind()
{
    rememberedKey.clear();
    lstRecords->clearSelection();
    lstRecords->setCurrentIndex(QModelIndex());
    txtTrova->clear();
}

void ResultPage::selectRow(int row)
{
    const QModelIndex index = model->index(row);
    lstRecords->setCurrentIndex(index);
    lstRecords->scrollTo(index);
}

void ResultPage::btnTrovaClick()
{
    if (model->rowCount() == 0) {
        ShowPlain(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    if (!lstRecords->selectionModel()->hasSelection())
        selectRow(0);
    const QString key = LowerAZ(txtTrova->text());
    if (const std::optional<int> found = FindResultLine(model->lines(), currentRow(), key, key == rememberedKey))
        selectRow(*found);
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
