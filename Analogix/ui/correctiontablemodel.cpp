/*
 * Shows a CorrectionTable in three or four columns, chosen by setTable(). With cost, the cost and
 * the correction ratio sit in columns 2 and 3; without it, a single amount sits in column 2. Cells
 * are read from the table on each call. Every edit or refresh first makes the table rebuild its
 * lines from the analog table, then emits layoutChanged so views ask for all rows again. A table
 * must be set before refresh() or an edit; the other methods answer empty without one.
 */
#include "correctiontablemodel.h"

#include "correctiontable.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "base/real.h"
#include "base/torvaexception.h"

namespace {

const Qt::Alignment alignRight = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

CorrectionTableModel::CorrectionTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , modified(false)
    , __tbl(nullptr)
    , __useCost(false)
{
}

void CorrectionTableModel::setTable(bool useCost, CorrectionTable& table)
{
    __tbl = &table;
    __useCost = useCost;
    headerLabel << tr("No") << tr("Name");
    if (useCost)
        headerLabel << tr("Cost") << tr("Correction");
    else
        headerLabel << tr("Correction cost");
    modified = false;
}

CorrectionTable& CorrectionTableModel::getTable() const
{
    if (!__tbl)
        throw TorvaException(__FILE__, __LINE__);
    return *__tbl;
}

bool CorrectionTableModel::isTable() const
{
    return __tbl != nullptr;
}

bool CorrectionTableModel::isModified() const
{
    return modified;
}

void CorrectionTableModel::setModified(bool flag)
{
    modified = flag;
}

void CorrectionTableModel::refresh()
{
    // The rebuild must come first, because views re-read rowCount() and every cell as soon as they
    // handle layoutChanged.
    getTable().refreshFromAnalogTable();
    emit layoutChanged();
}

// Both indexes are ignored: whatever changed in the analog table, the whole correction table is
// rebuilt. The signature matches dataChanged(topLeft, bottomRight), so the slot can be connected
// to it directly.
void CorrectionTableModel::onAnalogTableChanged(const QModelIndex&, const QModelIndex&)
{
    refresh();
}

// A table: the rows hang under the root only.
int CorrectionTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return isTable() ? getTable().lineCount() : 0;
}

int CorrectionTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The three-column layout has no column 3, so the ratio cell and its tooltip never appear
    // there.
    return __useCost ? 4 : 3;
}

QVariant CorrectionTableModel::data(const QModelIndex& index, int role) const
{
    const int col = index.column();
    if (role == Qt::TextAlignmentRole) {
        if (col == 0 || col == 2 || col == 3)
            return QVariant(static_cast<int>(alignRight));
        return QVariant();
    }
    if (!isTable())
        return QVariant();
    const CorrectionTable& t = getTable();
    QString text;
    // The tooltip depends only on the column and not on the row, so the whole cost or ratio column
    // shares one text.
    if (role == Qt::ToolTipRole) {
        if (col == 2)
            return t.getCostToolTip(text);
        if (col == 3)
            return t.getCorrectionToolTip(text);
        return QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();

    const int row = index.row();
    switch (col) {
    case 0:
        return row + 1;
    case 1:
        return t.getName(row, text);
    case 2: {
        Money m;
        // The three-column layout shows this same cost value under its correction-cost header.
        return NumberText::money(t.getCost(row, m));
    }
    case 3: {
        Real r;
        return t.getCorrection(row, r).toString(text, true);
    }
    default:
        return QVariant();
    }
}

bool CorrectionTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int col = index.column();
    if (role != Qt::EditRole || !isTable())
        return QAbstractTableModel::setData(index, value, role);
    // Only the cost and ratio cells are ever offered for editing.
    if (col != 2 && col != 3)
        return false;

    CorrectionTable& t = getTable();
    const int row = index.row();
    const QString text = value.toString();
    if (col == 2) {
        t.setCost(row, NumberText::toMoney(text));
    } else {
        // A typed ratio replaces the cost it would otherwise be computed from.
        t.setCost(row, Money());
        t.setCorrection(row, NumberText::toReal(text));
    }
    // refresh() rebuilds the lines and repaints every cell, so no separate dataChanged is emitted
    // for the edited cell.
    refresh();
    modified = true;
    return true;
}

QVariant CorrectionTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    return headerLabel.value(section);
}

Qt::ItemFlags CorrectionTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No cell is selectable. In the three-column layout, column 2 is the only editable cell that
    // exists.
    if (index.column() == 2 || index.column() == 3)
        return Qt::ItemIsEditable | Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled;
}
