#pragma once

#include "base/constants.h"

#include <QAbstractTableModel>
#include <QStringList>

class EquipmentTable;
class Torvane;

// One of the vehicle's three equipment tables (added, removed or replaced
// parts) as an editable table. Cells are read from and written to the
// evaluation's table at once; only the column layout depends on the role.
class EquipmentTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit EquipmentTableModel(QObject* parent = nullptr);

    void setTorvane(Torvane& tv, equipmentrole_t role);
    void clearTorvane();
    // Tells the views that lines were added or removed.
    void refresh();
    bool isModified() const;
    void setModified(bool flag);
    bool isTable() const;
    // Throws TorvaException without a bound evaluation.
    EquipmentTable& getTable() const;
    // Whether the column holds an amount (a cost or the cost of work), or the
    // wear in per cent.
    bool isAmountColumn(int column) const;
    bool isWearColumn(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool isNumberColumn(int column) const;

    equipmentrole_t role;
    Torvane* tv;
    QStringList headerLabel;
    int cN;
    int cS;
    int cC;
    int cRN;
    int cRS;
    int cRC;
    int cW;
    int cD;
    int cDD;
    bool modified;
};
