/*
 * Presents a TemplatesList as a one-column table of template names with check boxes. Loading is
 * handed to the list, which signals done; the model then tells its views to reread everything and
 * reports through loadEnded, giving the list's error message when its code is not NO_ERROR. The
 * marks live in the list, so setData, selectAll and unselectAll change the list first and then
 * notify the views.
 */
#include "pages/templateslistmodel.h"

#include <TorvaLog/logger.h>

TemplatesListModel::TemplatesListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Connected before any load starts, so a list that finishes at once still reaches the model.
    connect(&tlist, &TemplatesList::done, this, &TemplatesListModel::on_loadedTemplatesList);
    tlist.setTemplateSourceType(AUTO);
}

int TemplatesListModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : tlist.count();
}

int TemplatesListModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 1;
}

Qt::ItemFlags TemplatesListModel::flags(const QModelIndex& index) const
{
    if (index.column() != 0)
        return Qt::NoItemFlags;
    // Column 0 can be checked but not selected or edited.
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

QVariant TemplatesListModel::data(const QModelIndex& index, int role) const
{
    if (index.column() != 0 || index.row() < 0 || index.row() >= tlist.count())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        QString name;
        tlist.get(index.row(), name);
        return name;
    }
    case Qt::CheckStateRole:
        return tlist.isSelected(index.row()) ? Qt::Checked : Qt::Unchecked;
    default:
        return QVariant();
    }
}

bool TemplatesListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(value)
    Q_UNUSED(role)
    const int row = index.row();
    if (row < 0 || row >= tlist.count())
        return false;
    tlist.select(row, !tlist.isSelected(row));
    // Only the one cell changed, so only that cell is reported.
    emit dataChanged(index, index);
    return true;
}

void TemplatesListModel::loadTemplatesList(const QString& address)
{
    tlist.load(address);
}

void TemplatesListModel::on_loadedTemplatesList()
{
    // The list has changed already; the pair tells the views to read it anew.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    LOG_DEBUG() << "loading done";
    emit loadEnded(tlist.err.code() == ErrorInfo::NO_ERROR ? QString() : tlist.err.message());
}

void TemplatesListModel::selectAll()
{
    tlist.selectAll();
    // Every row's mark may have changed, so views reread the whole table.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

void TemplatesListModel::unselectAll()
{
    tlist.unselectAll();
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

int TemplatesListModel::countTemplates() const
{
    return tlist.count();
}

bool TemplatesListModel::getTemplate(int index, QString& fileName) const
{
    return tlist.get(index, fileName);
}

TemplatesList* TemplatesListModel::getTemplateList()
{
    return &tlist;
}
