#pragma once

#include <QAbstractItemModel>

// A flat list over the built-in limitations catalog, which holds all state.
class LimitSectionsModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit LimitSectionsModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
