/*
 * Shows the evaluation's harmonization as a table. Column 0 holds the criterion names, and each
 * later column maps through approach to one approach the evaluation had when setTorvane ran. One
 * row per criterion is followed by a total row with each approach's share. setData writes names
 * and weights straight into the criteria and signals the total row and criterionChanged so that
 * dependents recompute. refresh must follow any change to the set of criteria. Without a bound
 * evaluation the model is empty and TV throws.
 */
#include "pages/criteriontablemodel.h"

#include "base/real.h"
#include "base/torvaexception.h"
#include "catalog/approachcatalog.h"
#include "evaluation/criterion.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"

CriterionTableModel::CriterionTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , modified(false)
    , __tv(nullptr)
{
}

void CriterionTableModel::setTorvane(Torvane& tv)
{
    beginResetModel();
    modified = false;
    __tv = &tv;
    approach.clear();
    // Columns are numbered from 1 in catalog order, skipping approaches the evaluation lacks. With
    // a three-approach catalog and an evaluation using the first and third, approach becomes {1:
    // first, 2: third} and columnCount is 3.
    int column = 1;
    for (evaluationapproach_t type : qAsConst(ApproachCatalog::getInstance())) {
        if (tv.isApproach(type))
            approach.insert(column++, type);
    }
    endResetModel();
    // refresh sends criterionChanged, so shares for the newly bound evaluation are shown.
    refresh();
}

void CriterionTableModel::clearTorvane()
{
    beginResetModel();
    // The approach map stays filled, so columnCount still reports its columns while rowCount gives
    // 0.
    __tv = nullptr;
    endResetModel();
}

void CriterionTableModel::refresh()
{
    // A layout change instead of a reset keeps the views' selection and current cell for rows that
    // remain.
    emit layoutAboutToBeChanged();
    // Rows past a removed criterion no longer exist; indexes kept by the
    // views must not point at them.
    const int rows = rowCount();
    const QModelIndexList kept = persistentIndexList();
    for (const QModelIndex& index : kept) {
        if (index.row() >= rows)
            changePersistentIndex(index, QModelIndex());
    }
    emit layoutChanged();
    emit criterionChanged();
}

bool CriterionTableModel::isModified() const
{
    return modified;
}

void CriterionTableModel::setModified(bool flag)
{
    modified = flag;
}

bool CriterionTableModel::isExistSource() const
{
    return __tv != nullptr;
}

Torvane& CriterionTableModel::TV() const
{
    if (!__tv)
        throw TorvaException(__FILE__, __LINE__);
    return *__tv;
}

Harmonization& CriterionTableModel::getHarmonization() const
{
    return TV().getHarmonization();
}

int CriterionTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !__tv)
        return 0;
    // The extra row is the total row; with no criteria the table still has that one row.
    return getHarmonization().countCriterion() + 1;
}

int CriterionTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return approach.size() + 1;
}

QVariant CriterionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !__tv)
        return QVariant();
    const int column = index.column();
    // Alignment is answered before the role filter: names keep the default, and all number columns
    // align right.
    if (role == Qt::TextAlignmentRole)
        return column >= 1 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    Harmonization& h = getHarmonization();
    const int row = index.row();
    if (row < h.countCriterion()) {
        const Criterion& criterion = h.getCriterion(row);
        if (column == 0) {
            QString name;
            return criterion.getName(name);
        }
        // A weight of -1 gives an empty cell instead of the number.
        const int weight = criterion.getWeight(approach.value(column));
        return weight == -1 ? QVariant() : QVariant(weight);
    }
    // Reached only for the total row, whose index equals the criterion count.
    if (column == 0)
        return tr("Overall, %");
    Real share;
    h.getApproachWeight(approach.value(column), share);
    // A null share leaves the cell blank instead of showing zero.
    if (share.isNull())
        return QVariant();
    QString text;
    return share.toString(text, true);
}

bool CriterionTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !__tv)
        return false;
    Harmonization& h = getHarmonization();
    const int row = index.row();
    // The total row is refused here as well as being non-editable in flags.
    if (row >= h.countCriterion())
        return false;
    Criterion& criterion = h.getCriterion(row);
    if (index.column() == 0) {
        // Names do not change the shares.
        criterion.setName(value.toString());
        modified = true;
        emit dataChanged(index, index);
        return true;
    }
    bool ok = false;
    const int weight = value.toInt(&ok);
    // Text that is not a whole number, such as "abc" or "12.5", is refused and the weight stays
    // unchanged.
    if (!ok)
        return false;
    criterion.setWeight(approach.value(index.column()), weight);
    modified = true;
    emit dataChanged(index, index);
    // A weight changes the shares of the approaches, so the whole total row from column 1 to the
    // last is repainted; with two approaches that is columns 1 and 2.
    const QModelIndex total = this->index(h.countCriterion(), 1);
    emit dataChanged(total, this->index(total.row(), columnCount() - 1));
    emit criterionChanged();
    return true;
}

QVariant CriterionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !__tv)
        return QVariant();
    if (orientation == Qt::Vertical) {
        // Criteria are numbered from 1; the total row has no vertical header.
        if (section >= 0 && section < getHarmonization().countCriterion())
            return section + 1;
        return QVariant();
    }
    if (section == 0)
        return tr("Criterion name");
    // Sections past the mapped approaches have no header.
    if (!approach.contains(section))
        return QVariant();
    QString name;
    // Empty when the approach has left the evaluation since the columns were
    // laid out.
    return getHarmonization().getApproachName(approach.value(section), name);
}

Qt::ItemFlags CriterionTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !__tv)
        return Qt::NoItemFlags;
    // Criterion rows are editable, and the total row is read-only.
    if (index.row() < getHarmonization().countCriterion())
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}
