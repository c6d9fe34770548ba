#pragma once

#include "base/constants.h"

#include <QAbstractTableModel>
#include <QMap>

class Harmonization;
class Torvane;

// The reconciliation criteria with one weight column per approach that was
// registered when the evaluation was bound, and a last row with each
// approach's share in per cent. Edits go straight into the evaluation's
// harmonization.
class CriterionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CriterionTableModel(QObject* parent = nullptr);

    // Approaches registered after this call get no column.
    void setTorvane(Torvane& tv);
    void clearTorvane();
    void refresh();
    bool isModified() const;
    void setModified(bool flag);
    bool isExistSource() const;
    // Throws TorvaException without a bound evaluation.
    Torvane& TV() const;
    Harmonization& getHarmonization() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A weight, or the set of criteria, changed: the shares and the
    // reconciled value are to be shown anew.
    void criterionChanged();

private:
    bool modified;
    Torvane* __tv;
    QMap<int, evaluationapproach_t> approach;
};
