/*
 * Presents the AnalogTable it is given, held by pointer and not owned: one row per table line, and
 * one column per header label. Only column 1 accepts input, as a check box that shows the inverse
 * of the line's used flag. A change made there sets modified and emits dataChanged. sort reorders
 * the table itself inside a model reset, and refresh emits layoutChanged so views re-read after
 * the table has changed elsewhere.
 */
#include "analogincalctablemodel.h"
#include "analogvalues.h"

#include "analogtable.h"

#include "base/money.h"
#include "base/real.h"
#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

namespace {

const Qt::Alignment alignRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment alignCentred = Qt::AlignHCenter | Qt::AlignVCenter;

} // namespace

using AnalogValues::localeText;
using AnalogValues::moneyText;

// The eight labels fix columnCount at 8.
AnalogInCalcTableModel::AnalogInCalcTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , modified(false)
    , __tbl(nullptr)
{
    headerLabel << tr("No") << tr("IsExclude") << tr("Model") << tr("Age") << tr("Source price")
                << tr("Price") << tr("Correction 1") << tr("Correction 2");
}

void AnalogInCalcTableModel::setTable(AnalogTable& table)
{
    // Taking a new table clears modified but emits no model signal, so callers refresh afterwards.
    __tbl = &table;
    modified = false;
}

AnalogTable& AnalogInCalcTableModel::getTable() const
{
    // Every caller here checks isTable first.
    if (!__tbl)
        throw TorvaException(__FILE__, __LINE__);
    return *__tbl;
}

bool AnalogInCalcTableModel::isTable() const
{
    return __tbl != nullptr;
}

bool AnalogInCalcTableModel::isModified() const
{
    return modified;
}

void AnalogInCalcTableModel::setModified(bool flag)
{
    modified = flag;
}

void AnalogInCalcTableModel::refresh()
{
    emit layoutChanged();
}

// A table: the rows hang under the root only.
int AnalogInCalcTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return isTable() ? getTable().lineCount() : 0;
}

int AnalogInCalcTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return headerLabel.size();
}

QVariant AnalogInCalcTableModel::data(const QModelIndex& index, int role) const
{
    const int col = index.column();
    if (role == Qt::TextAlignmentRole) {
        // Alignment is answered even without a table. Number columns 0 and 3 to 7 are
        // right-aligned, the check box in column 1 is centred, and the model name in column 2
        // keeps the default.
        if (col == 0 || (col >= 3 && col <= 7))
            return QVariant(static_cast<int>(alignRight));
        if (col == 1)
            return QVariant(static_cast<int>(alignCentred));
        return QVariant();
    }
    if (!isTable())
        return QVariant();
    const AnalogTable& t = getTable();
    const int row = index.row();
    if (role == Qt::CheckStateRole) {
        if (col != 1)
            return QVariant();
        // A checked box means the analog is excluded, so a line in use shows as unchecked.
        return t.getIsUsed(row) ? Qt::Unchecked : Qt::Checked;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();

    QString text;
    Money m;
    Real r;
    switch (col) {
    case 0:
        // Numbering is one-based: row 0 shows 1.
        return row + 1;
    case 2:
        return t.getModel(row, text);
    case 3:
        return localeText(t.getAge(row, r));
    case 4:
        return moneyText(t.getPriceSource(row, m));
    case 5:
        return moneyText(t.getPrice(row, m));
    case 6:
        return localeText(t.getCorrection(row, r));
    case 7:
        return moneyText(t.getCorrectionAdd(row, m));
    default:
        return QVariant();
    }
}

bool AnalogInCalcTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Any other role, column, or a missing table falls through to the base class.
    if (role != Qt::CheckStateRole || index.column() != 1 || !isTable())
        return QAbstractTableModel::setData(index, value, role);
    // Unchecking puts the line back in use; checking excludes it.
    getTable().setIsUsed(index.row(), value.toInt() == Qt::Unchecked);
    modified = true;
    emit dataChanged(index, index);
    return true;
}

QVariant AnalogInCalcTableModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    return headerLabel.value(section);
}

Qt::ItemFlags AnalogInCalcTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No item is editable, so views open no editors; column 1 takes only its check box.
    if (index.column() == 1)
        return Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled;
}

void AnalogInCalcTableModel::sort(int column, Qt::SortOrder order)
{
    LOG_DEBUG() << "column" << column << (isTable() ? "true" : "false");
    if (!isTable())
        return;
    AnalogTable& t = getTable();
    // A reset is used because any row may move. Columns other than 2 to 5 keep their order but
    // still reset the model.
    beginResetModel();
    switch (column) {
    case 2:
        t.sortByModel(order);
        break;
    case 3:
        t.sortByAge(order);
        break;
    case 4:
        t.sortByPriceSrc(order);
        break;
    case 5:
        t.sortByPrice(order);
        break;
    default:
        break;
    }
    endResetModel();
}
