/*
 * Wraps the default editors of equipment table cells. createEditor asks the EquipmentTableModel
 * what kind a column is. It installs the money validator on amount columns, or a 0 to 100 real
 * validator on the wear-percent column. setModelData settles a line edit's number text before the
 * default commit writes it to the model.
 */
#include "pages/equipmentitemdelegate.h"

#include "fields/moneyvalidator.h"
#include "fields/numberfield.h"
#include "fields/realvalidator.h"
#include "pages/equipmenttablemodel.h"

#include <QLineEdit>

EquipmentItemDelegate::EquipmentItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* EquipmentItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    QLineEdit* line = qobject_cast<QLineEdit*>(editor);
    const EquipmentTableModel* model = qobject_cast<const EquipmentTableModel*>(index.model());
    // Editors that are not line edits, or models of another class, keep the default behaviour.
    if (line && model) {
        if (model->isAmountColumn(index.column()))
            MoneyValidator::install(*line);
        else if (model->isWearColumn(index.column()))
            RealValidator::install(*line, RealValidator::FromZero, 100);
    }
    return editor;
}

void EquipmentItemDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The view's own filter commits before the editor's field settles.
    if (QLineEdit* line = qobject_cast<QLineEdit*>(editor))
        NumberField::settle(*line);
    QStyledItemDelegate::setModelData(editor, model, index);
}
