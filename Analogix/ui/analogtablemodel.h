#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class AnalogTable;

// All analog lines of the comparative approach, fifteen columns: the row
// number and the analog's attributes. Nothing is copied: every cell is read
// from the analog table and every edit is written straight into it.
class AnalogTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit AnalogTableModel(QObject* parent = nullptr);

    void setTable(AnalogTable& table);
    // Throws TorvaException when no table is set.
    AnalogTable& getTable() const;
    bool isTable() const;
    bool isModified() const;
    void setModified(bool flag);
    // Views ask again for the rows and every cell.
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Reorders the analog table itself.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool modified;
    AnalogTable* __tbl;
    QStringList headerLabel;
};
