/*
 * Lists the texts of the limitations catalog's current section in one column and reads the catalog
 * on every call. section() switches that section and makes attached views read the texts again.
 */
#include "dialogs/limitsmodel.h"

#include "catalog/limitscatalog.h"

LimitsModel::LimitsModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

QModelIndex LimitsModel::index(int row, int column, const QModelIndex&) const
{
    return createIndex(row, column);
}

QModelIndex LimitsModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int LimitsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LimitsCatalog::getInstance()->count();
}

int LimitsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant LimitsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    QString text;
    // Rows map to catalog items numbered from 1: row 0 is item 1.
    return LimitsCatalog::getInstance()->getName(index.row() + 1, text);
}

void LimitsModel::section(int index)
{
    // The layout signals around the switch make views query the row count and texts anew. For
    // example, combo index 2 selects section 3.
    emit layoutAboutToBeChanged();
    LimitsCatalog::getInstance()->setSection(index + 1);
    emit layoutChanged();
}
