#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class AnalogTable;

// The analog lines as they enter the calculation: age, source and corrected
// price and the two aggregated corrections, read only, with one check box
// per line that leaves the analog out of the calculation.
class AnalogInCalcTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit AnalogInCalcTableModel(QObject* parent = nullptr);

    void setTable(AnalogTable& table);
    // Throws TorvaException when no table is set.
    AnalogTable& getTable() const;
    bool isTable() const;
    bool isModified() const;
    void setModified(bool flag);
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Reorders the analog table itself.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool modified;
    AnalogTable* __tbl;
    QStringList headerLabel;
};
