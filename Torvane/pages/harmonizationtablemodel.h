#pragma once

#include "base/constants.h"

#include <QAbstractTableModel>
#include <QStringList>

class Harmonization;
class Torvane;

// Read-only summary of the registered approaches: name, value and share.
class HarmonizationTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit HarmonizationTableModel(QObject* parent = nullptr);

    void setTorvane(Torvane& tv);
    void refresh();
    // Throws TorvaException without a bound evaluation.
    Harmonization& H() const;
    bool isH() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The registered approach shown in that row; false past the last one.
    bool approachAt(int row, evaluationapproach_t& type) const;

    QStringList headerLabel;
    Torvane* __tv;
};
