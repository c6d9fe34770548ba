/*
 * Shows one of an evaluation's equipment tables (appended, removed or replaced) as a flat table,
 * chosen by the role given to setTorvane. setTorvane gives each field a column number in the c*
 * members and builds the header labels. data, setData and flags dispatch on those numbers, where
 * -1 means the field has no column in this role. Column 0 is a read-only running number, and cD is
 * a checkbox. Edits go straight into the EquipmentTable from getTable and set modified. refresh
 * must follow any added or removed line.
 */
#include "pages/equipmenttablemodel.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "base/real.h"
#include "base/torvaexception.h"
#include "evaluation/torvane.h"
#include "records/equipment.h"
#include "records/equipmenttable.h"

namespace {

QString moneyText(const Money& amount)
{
    return NumberText::money(amount);
}

// Gives the Money that setData stores for the cost, replaced-cost and cost-of-work columns.
Money moneyFrom(const QVariant& value)
{
    // Text that does not parse leaves the amount null.
    return NumberText::toMoney(value.toString());
}

} // namespace

// Every column number is -1 until setTorvane, so no valid column matches a field.
EquipmentTableModel::EquipmentTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , role(APPEND)
    , tv(nullptr)
    , cN(-1)
    , cS(-1)
    , cC(-1)
    , cRN(-1)
    , cRS(-1)
    , cRC(-1)
    , cW(-1)
    , cD(-1)
    , cDD(-1)
    , modified(false)
{
}

void EquipmentTableModel::setTorvane(Torvane& tv, equipmentrole_t role)
{
    beginResetModel();
    this->tv = &tv;
    this->role = role;
    modified = false;
    // Name, cost and source sit in columns 1 to 3 in every role; the replaced-equipment columns
    // exist only for REPLACE.
    cN = 1;
    cC = 2;
    cS = 3;
    cRN = cRS = cRC = -1;
    headerLabel.clear();
    headerLabel << tr("No");
    switch (role) {
    // For APPEND, column 4 is the cost of work and column 5 the wear in per cent; there is no flag
    // column.
    case APPEND:
        cW = 4;
        cDD = 5;
        cD = -1;
        headerLabel << tr("Equpment name") << tr("Equipment cost") << tr("Source of price")
                    << tr("Cost of work") << tr("Wear, %");
        break;
    // For REMOVE, column 5 is the wear checkbox cD; there is no wear-percent column.
    case REMOVE:
        cW = 4;
        cD = 5;
        cDD = -1;
        headerLabel << tr("Equpment name") << tr("Equipment cost") << tr("Source of price")
                    << tr("Cost of work") << tr("Wear");
        break;
    // For REPLACE, columns 1 to 4 describe the appended item and 5 to 7 the replaced one. Column 8
    // is the cost of work and column 9 the replaced item's wear checkbox, giving ten labels with
    // "No".
    case REPLACE:
        cDD = 4;
        cRN = 5;
        cRC = 6;
        cRS = 7;
        cW = 8;
        cD = 9;
        headerLabel << tr("Appended equpment name") << tr("Appended equipment cost")
                    << tr("Source of price for appended equipment") << tr("Appended wear, %")
                    << tr("Replaced equpment name") << tr("Replaced equipment cost")
                    << tr("Source of price for replaced equipment") << tr("Cost of work")
                    << tr("Replaced wear");
        break;
    }
    endResetModel();
}

void EquipmentTableModel::clearTorvane()
{
    beginResetModel();
    tv = nullptr;
    endResetModel();
}

void EquipmentTableModel::refresh()
{
    emit layoutAboutToBeChanged();
    // Rows past a removed line no longer exist; indexes kept by the views
    // must not point at them.
    const int rows = rowCount();
    const QModelIndexList kept = persistentIndexList();
    for (const QModelIndex& index : kept) {
        if (index.row() >= rows)
            changePersistentIndex(index, QModelIndex());
    }
    emit layoutChanged();
}

bool EquipmentTableModel::isModified() const
{
    return modified;
}

void EquipmentTableModel::setModified(bool flag)
{
    modified = flag;
}

bool EquipmentTableModel::isTable() const
{
    return tv != nullptr;
}

EquipmentTable& EquipmentTableModel::getTable() const
{
    if (!tv)
        throw TorvaException(__FILE__, __LINE__);
    Equipment& equipment = tv->getEquipment();
    // The role picks which of the evaluation's three tables the rows come from.
    switch (role) {
    case APPEND:
        return equipment.getAppended();
    case REMOVE:
        return equipment.getRemoved();
    case REPLACE:
        return equipment.getReplaced();
    }
    // Reached only for a role outside the three cases.
    throw TorvaException(__FILE__, __LINE__);
}

int EquipmentTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !tv)
        return 0;
    // One row per table line, with no total row.
    return getTable().lineCount();
}

int EquipmentTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // These counts match the header lists that setTorvane builds: 6 labels for APPEND and REMOVE,
    // 10 for REPLACE.
    return role == REPLACE ? 10 : 6;
}

bool EquipmentTableModel::isAmountColumn(int column) const
{
    // The cost of work counts as an amount, so it gets right alignment and the money validator.
    // The -1 of a missing column never matches a valid index.
    return column == cC || column == cRC || column == cW;
}

bool EquipmentTableModel::isWearColumn(int column) const
{
    // Only the wear percent counts here; the cD checkbox does not.
    return column == cDD;
}

bool EquipmentTableModel::isNumberColumn(int column) const
{
    // Column 0 is included so the running number aligns right.
    return column == 0 || isAmountColumn(column) || isWearColumn(column);
}

QVariant EquipmentTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = index.column();
    // Alignment is answered before the evaluation check, so it is given even with no evaluation
    // bound.
    if (role == Qt::TextAlignmentRole) {
        if (column == cD)
            return int(Qt::AlignCenter);
        if (isNumberColumn(column))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    }
    if (!tv)
        return QVariant();
    const int line = index.row();
    const EquipmentTable& table = getTable();
    // Only the cD column has a check state; it takes its value from the table's wear flag.
    if (role == Qt::CheckStateRole) {
        if (column != cD)
            return QVariant();
        return int(table.isDeprecated(line, nullptr) ? Qt::Checked : Qt::Unchecked);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    QString text;
    Money amount;
    // Running numbers start at 1.
    if (column == 0)
        return line + 1;
    if (column == cN)
        return table.getName(line, text);
    if (column == cS)
        return table.getSource(line, text);
    if (column == cRN)
        return table.getReplacedName(line, text);
    if (column == cRS)
        return table.getReplacedSource(line, text);
    if (column == cC)
        return moneyText(table.getCost(line, amount));
    if (column == cRC)
        return moneyText(table.getReplacedCost(line, amount));
    if (column == cW)
        return moneyText(table.getCostOfWork(line, amount));
    if (column == cDD) {
        Real wear;
        return NumberText::real(table.getDeprecated(line, wear));
    }
    // The cD column has no text of its own; it shows only its check state.
    return QVariant();
}

bool EquipmentTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !tv)
        return false;
    const int column = index.column();
    const int line = index.row();
    EquipmentTable& table = getTable();
    // The flag arrives through CheckStateRole, so it is handled before the EditRole filter.
    if (role == Qt::CheckStateRole && column == cD) {
        // The flag flips whatever state the view passes.
        table.setIsDeprecated(line, !table.isDeprecated(line, nullptr));
        modified = true;
        return true;
    }
    // Column 0 is read-only, and other roles are ignored.
    if (role != Qt::EditRole || column < 1)
        return false;
    const QString text = value.toString();
    if (column == cN)
        table.setName(line, text);
    else if (column == cS)
        table.setSource(line, text);
    else if (column == cRN)
        table.setReplacedName(line, text);
    else if (column == cRS)
        table.setReplacedSource(line, text);
    else if (column == cC)
        table.setCost(line, moneyFrom(value));
    else if (column == cRC)
        table.setReplacedCost(line, moneyFrom(value));
    else if (column == cW)
        table.setCostOfWork(line, moneyFrom(value));
    else if (column == cDD) {
        // The range 0 to 100 comes from the validator that EquipmentItemDelegate installs, not
        // from this method.
        table.setDeprecated(line, NumberText::toReal(text));
    } else
        return false;
    modified = true;
    return true;
}

QVariant EquipmentTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // Sections past the label list return an empty string; vertical headers are left to the view,
    // since column 0 holds the number.
    return headerLabel.value(section);
}

Qt::ItemFlags EquipmentTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The running number can be selected but not edited.
    if (index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The wear flag is toggled by its checkbox and is not edited as text.
    if (index.column() == cD)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}
