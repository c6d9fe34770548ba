/*
 * Presents the section names of the limitations catalog as a flat one-column list, reading the
 * catalog on every call and storing nothing.
 */
#include "dialogs/limitsectionsmodel.h"

#include "catalog/limitscatalog.h"

LimitSectionsModel::LimitSectionsModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

QModelIndex LimitSectionsModel::index(int row, int column, const QModelIndex&) const
{
    return createIndex(row, column);
}

QModelIndex LimitSectionsModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int LimitSectionsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LimitsCatalog::getInstance()->countSections();
}

int LimitSectionsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant LimitSectionsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Catalog sections are numbered from 1, so row 0 is section 1.
    return LimitsCatalog::getInstance()->getSectionName(index.row() + 1);
}
