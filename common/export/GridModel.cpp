/*
 * Presents GridContent as a table model: column 0 shows each row's number and column c shows cell
 * c − 1. Typed edits live in a hash keyed by row × columnCount + column, and typedRows marks the
 * edited rows so that exportRow skips the hash for untouched ones; setContent clears both along
 * with the content. An edit replaces the stored text both on screen and in the export.
 */
#include "common/export/GridModel.h"

GridModel::GridModel(QList<EsportaColumn> memberColumns, QObject *parent)
    : QAbstractTableModel(parent), columns(std::move(memberColumns)), content{0, GridRows(int(columns.size())), true}
{
}

void GridModel::setContent(GridContent filled)
{
    beginResetModel();
    content = std::move(filled);
    // Typed keys refer to the old rows; kept, they would put edits on other records.
    typed.clear();
    typedRows.clear();
    endResetModel();
}

QString GridModel::text(int row, int column) const
{
    if (!typed.isEmpty()) {
        const auto edited = typed.constFind(key(row, column));
        if (edited != typed.constEnd())
            return *edited;
    }
    // Rows the filling did not reach are empty.
    if (row >= content.rows.size())
        return {};
    return column == 0 ? QString::number(content.rows.number(row)) : content.rows.text(row, column - 1);
}

void GridModel::exportRow(qsizetype row, ExportRow &cells) const
{
    const bool edited = !typedRows.isEmpty() && typedRows.contains(int(row));
    const bool filled = row < content.rows.size();
    // The signs to escape are looked for over the whole row at once, and only the cells
    // that hold one are escaped sign by sign; the others are copied whole.
    const QByteArrayView all = filled ? content.rows.rowBytes(row) : QByteArrayView();
    // The first of the three signs at or after from, or the row's size when none is left.
    const auto nextSign = [&all](qsizetype from) {
        qsizetype first = all.size();
        for (const char sign : {'&', '<', '>'}) {
            const qsizetype at = all.indexOf(sign, from);
            if (at >= 0 && at < first)
                first = at;
        }
        return first;
    };
    qsizetype sign = filled ? nextSign(0) : 0;
    for (int c = 1; c <= columns.size(); ++c) {
        if (edited) {
            const auto cell = typed.constFind(key(int(row), c));
            if (cell != typed.constEnd()) {
                cells.cell(QStringView(*cell));
                continue;
            }
        }
        const QByteArrayView cell = filled ? content.rows.cell(row, c - 1) : QByteArrayView();
        const qsizetype end = filled ? cell.data() + cell.size() - all.data() : 0;
        // The cell's end is its offset within the row. Example: cells "ab" and "c<d" give row
        // bytes "abc<d" and sign 3; "ab" ends at 2 and is copied whole, "c<d" ends at 5 and is
        // escaped, and the next search starts at 5.
        if (sign < end) {
            cells.cell(cell);
            sign = nextSign(end);
        } else {
            cells.plainCell(cell);
        }
    }
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // The count can exceed the filled rows, which then show empty.
    return parent.isValid() ? 0 : content.rowCount;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns.size()) + 1;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return text(index.row(), index.column());
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Going through flags() refuses column 0 and read-only columns.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    typed.insert(key(index.row(), index.column()), value.toString());
    typedRows.insert(index.row());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Column 0, the "N.", is never editable; a member column is editable unless it is readOnly.
    if (index.column() > 0 && !columns.at(index.column() - 1).readOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("N.") : columns.at(section - 1).gridTitle;
}
