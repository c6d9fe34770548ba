#pragma once

#include <QStyledItemDelegate>

// The cell editors of an equipment table: a cost or the cost of work takes
// what the money fields take, the wear 0 to 100 per cent, refused as typed;
// the other cells edit as the view's own do. A number cell left with text
// that is no number keeps the value it had (NumberField).
class EquipmentItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EquipmentItemDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
