/*
 * Presents one table row for each approach that is both listed in ApproachCatalog and enabled in
 * the bound Torvane, in catalog order. Each row shows the approach's name, cost and weight, read
 * from the evaluation's Harmonization. Rows are never stored: rowCount and approachAt walk the
 * catalog on every call. setTorvane therefore resets the model, and refresh only announces a
 * layout change after the set of enabled approaches has moved.
 */
#include "pages/harmonizationtablemodel.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "base/real.h"
#include "base/torvaexception.h"
#include "catalog/approachcatalog.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"

HarmonizationTableModel::HarmonizationTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , __tv(nullptr)
{
    // Three labels, one per column; columnCount returns the same three.
    headerLabel << tr("Approach") << tr("Cost") << tr("Weight");
}

void HarmonizationTableModel::setTorvane(Torvane& tv)
{
    beginResetModel();
    __tv = &tv;
    endResetModel();
}

void HarmonizationTableModel::refresh()
{
    emit layoutAboutToBeChanged();
    const int rows = rowCount();
    // Persistent indexes at rows that no longer exist are invalidated; the rest keep their row
    // number.
    const QModelIndexList kept = persistentIndexList();
    for (const QModelIndex& index : kept) {
        if (index.row() >= rows)
            changePersistentIndex(index, QModelIndex());
    }
    emit layoutChanged();
}

Harmonization& HarmonizationTableModel::H() const
{
    if (!__tv)
        throw TorvaException(__FILE__, __LINE__);
    return __tv->getHarmonization();
}

bool HarmonizationTableModel::isH() const
{
    return __tv != nullptr;
}

bool HarmonizationTableModel::approachAt(int row, evaluationapproach_t& type) const
{
    if (!__tv || row < 0)
        return false;
    for (evaluationapproach_t registered : qAsConst(ApproachCatalog::getInstance())) {
        // row counts down only on enabled approaches. For example, with catalog A, B, C, only A
        // and C enabled, and row 1: A brings row to 0 and is passed, B is skipped without a
        // decrement, and C matches. Past the last match the loop ends and false is returned.
        if (__tv->isApproach(registered) && row-- == 0) {
            type = registered;
            return true;
        }
    }
    return false;
}

int HarmonizationTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !__tv)
        return 0;
    int rows = 0;
    for (evaluationapproach_t type : qAsConst(ApproachCatalog::getInstance())) {
        if (__tv->isApproach(type))
            ++rows;
    }
    return rows;
}

int HarmonizationTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant HarmonizationTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return column >= 1 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    evaluationapproach_t type = EXPENDIX;
    if (!approachAt(index.row(), type))
        return QVariant();
    QString text;
    if (column == 0)
        return H().getApproachName(type, text);
    if (column == 1) {
        Money cost;
        return NumberText::money(H().getExpendix(type, cost));
    }
    Real share;
    return H().getApproachWeight(type, share).toString(text, true);
}

QVariant HarmonizationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return headerLabel.value(section);
}
