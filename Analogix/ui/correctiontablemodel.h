#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class CorrectionTable;

// One correction table of the comparative approach: a row per distinct
// value of its attribute among the analogs, with the cost and ratio (ratio
// tables) or the amount (additive tables) the appraiser enters. The rows are
// rebuilt from the analog table on every refresh and after every edit.
class CorrectionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CorrectionTableModel(QObject* parent = nullptr);

    // Once per model, before a view is attached: the header grows with
    // every call.
    void setTable(bool useCost, CorrectionTable& table);
    // Throws TorvaException when no table is set.
    CorrectionTable& getTable() const;
    bool isTable() const;
    bool isModified() const;
    void setModified(bool flag);
    // Rebuilds the rows from the analog table; a table must be set.
    void refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void onAnalogTableChanged(const QModelIndex& leftTop, const QModelIndex& rightBottom);

private:
    bool modified;
    CorrectionTable* __tbl;
    bool __useCost;
    QStringList headerLabel;
};
