/*
 * Presents an AnalogTable as a fifteen-column Qt table without keeping any cell values. data()
 * calls the table's getter for the column into a scratch string, Money or Real, and turns money
 * and numbers into locale text. setData() parses the edited text with NumberText, calls the
 * matching setter, raises the modified flag and reports the one changed cell. Sorting and row
 * removal change the table itself, wrapped in the notifications views need. getTable() throws
 * without a table, so every other method checks isTable() first and answers empty.
 */
#include "analogtablemodel.h"
#include "analogvalues.h"

#include "analogtable.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "base/real.h"
#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

namespace {

// Matches the fifteen header labels; setData() refuses any column at or past it.
const int columns = 15;
// Right alignment is for the numeric columns (row number, price, power, mileage) and centring for
// the year; the other columns keep the view's default.
const Qt::Alignment alignRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment alignCentred = Qt::AlignHCenter | Qt::AlignVCenter;

} // namespace

using AnalogValues::localeText;
using AnalogValues::moneyText;

AnalogTableModel::AnalogTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , modified(false)
    , __tbl(nullptr)
{
    headerLabel << tr("No") << tr("Brand") << tr("Model") << tr("Source price") << tr("Location")
                << tr("Year") << tr("Equipment") << tr("Body type") << tr("Power")
                << tr("Transmission") << tr("Condition") << tr("Actuality") << tr("Source")
                << tr("State") << tr("Mileage");
}

// Emits nothing, so views already attached keep the previous row count until refresh() or a model
// reset. The modified flag starts over as false.
void AnalogTableModel::setTable(AnalogTable& table)
{
    __tbl = &table;
    modified = false;
}

AnalogTable& AnalogTableModel::getTable() const
{
    if (!__tbl)
        throw TorvaException(__FILE__, __LINE__);
    return *__tbl;
}

bool AnalogTableModel::isTable() const
{
    return __tbl != nullptr;
}

bool AnalogTableModel::isModified() const
{
    return modified;
}

void AnalogTableModel::setModified(bool flag)
{
    modified = flag;
}

void AnalogTableModel::refresh()
{
    // layoutChanged makes attached views ask rowCount() again and repaint every cell, which picks
    // up lines added to or removed from the table outside this model.
    emit layoutChanged();
}

// A table: the rows hang under the root only.
int AnalogTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return isTable() ? getTable().lineCount() : 0;
}

int AnalogTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return headerLabel.size();
}

QVariant AnalogTableModel::data(const QModelIndex& index, int role) const
{
    const int col = index.column();
    // Alignment is answered before the table check, so columns line up even while no table is set.
    if (role == Qt::TextAlignmentRole) {
        switch (col) {
        case 0:
        case 3:
        case 8:
        case 14:
            return QVariant(static_cast<int>(alignRight));
        case 5:
            return QVariant(static_cast<int>(alignCentred));
        default:
            return QVariant();
        }
    }
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !isTable())
        return QVariant();

    const AnalogTable& t = getTable();
    const int row = index.row();
    QString text;
    Money m;
    Real r;
    switch (col) {
    case 0:
        // The number is display-only and one-based: row 0 shows 1.
        return row + 1;
    case 1:
        return t.getBrand(row, text);
    case 2:
        return t.getModel(row, text);
    case 3:
        return moneyText(t.getPriceSource(row, m));
    case 4:
        return t.getLocation(row, text);
    case 5: {
        // A year of -1 marks an unknown year and becomes an empty cell. setData() writes -1 for
        // text that is not a whole number, so the two stay in step.
        const int year = t.getYear(row);
        return year == -1 ? QVariant() : QVariant(year);
    }
    case 6:
        return t.getEquipment(row, text);
    case 7:
        return t.getBody(row, text);
    case 8:
        return localeText(t.getPower(row, r));
    case 9:
        return t.getTransmission(row, text);
    case 10:
        return t.getCondition(row, text);
    case 11:
        return t.getActuality(row, text);
    case 12:
        return t.getSource(row, text);
    case 13:
        return t.getState(row, text);
    case 14:
        return localeText(t.getMileage(row, r));
    default:
        return QVariant();
    }
}

bool AnalogTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int col = index.column();
    // Column 0, roles other than EditRole and the case without a table go to the base class, which
    // reports failure and changes nothing.
    if (role != Qt::EditRole || col < 1 || !isTable())
        return QAbstractTableModel::setData(index, value, role);
    if (col >= columns)
        return false;

    AnalogTable& t = getTable();
    const int row = index.row();
    // Every cell arrives as text. Money and numbers are parsed from locale text by NumberText, the
    // reverse of how data() shows them.
    const QString text = value.toString();
    switch (col) {
    case 1:
        t.setBrand(row, text);
        break;
    case 2:
        t.setModel(row, text);
        break;
    case 3: {
        t.setPriceSource(row, NumberText::toMoney(text));
        break;
    }
    case 4:
        t.setLocation(row, text);
        break;
    case 5: {
        bool ok = false;
        // Example: "2015" stores 2015, while "abc" or an empty cell stores -1, which data() then
        // shows as an empty cell.
        const int year = value.toInt(&ok);
        t.setYear(row, ok ? year : -1);
        break;
    }
    case 6:
        t.setEquipment(row, text);
        break;
    case 7:
        t.setBody(row, text);
        break;
    case 8: {
        t.setPower(row, NumberText::toReal(text));
        break;
    }
    case 9:
        t.setTransmission(row, text);
        break;
    case 10:
        t.setCondition(row, text);
        break;
    case 11:
        t.setActuality(row, text);
        break;
    case 12:
        t.setSource(row, text);
        break;
    case 13:
        t.setState(row, text);
        break;
    case 14: {
        t.setMileage(row, NumberText::toReal(text));
        break;
    }
    }
    // Only the edited cell is reported. The flag tells the owner there are unsaved edits until
    // setModified(false) clears it.
    modified = true;
    emit dataChanged(index, index);
    return true;
}

QVariant AnalogTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    // QStringList::value gives an empty string for a section past the last label. The vertical
    // header gets an empty variant, so the view numbers the rows itself.
    return headerLabel.value(section);
}

bool AnalogTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (!isTable())
        return false;
    AnalogTable& t = getTable();
    // Rows outside the table never come from the widget; they are refused
    // rather than announced to the views.
    if (count < 1 || row < 0 || row + count > t.lineCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    for (int k = 0; k < count; ++k)
        t.removeLine(row);
    endRemoveRows();
    return true;
}

Qt::ItemFlags AnalogTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() != 0)
        f |= Qt::ItemIsEditable;
    return f;
}

void AnalogTableModel::sort(int column, Qt::SortOrder order)
{
    LOG_DEBUG() << "column" << column << (isTable() ? "true" : "false");
    if (!isTable())
        return;
    AnalogTable& t = getTable();
    // Any row may move, so the whole model is reset around the reorder. Column 0, column 12 and
    // any unknown column leave the order as it was but still reset the views.
    beginResetModel();
    switch (column) {
    case 1:
        t.sortByBrand(order);
        break;
    case 2:
        t.sortByModel(order);
        break;
    case 3:
        t.sortByPriceSrc(order);
        break;
    case 4:
        t.sortByLocation(order);
        break;
    case 5:
        t.sortByYear(order);
        break;
    case 6:
        t.sortByEquipment(order);
        break;
    case 7:
        t.sortByBody(order);
        break;
    case 8:
        t.sortByPower(order);
        break;
    case 9:
        t.sortByTransmission(order);
        break;
    case 10:
        t.sortByCondition(order);
        break;
    case 11:
        t.sortByActuality(order);
        break;
    case 13:
        t.sortByState(order);
        break;
    case 14:
        t.sortByMileage(order);
        break;
    default:
        break;
    }
    endResetModel();
}
