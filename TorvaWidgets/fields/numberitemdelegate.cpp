/*
 * Builds each cell editor as the styled delegate does, then hands a line edit, with its column, to
 * the install callback; other editors pass through untouched.
 */
#include "fields/numberitemdelegate.h"

#include <QLineEdit>

NumberItemDelegate::NumberItemDelegate(Install install, QObject* parent)
    : QStyledItemDelegate(parent)
    , install(std::move(install))
{
}

QWidget* NumberItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (QLineEdit* line = qobject_cast<QLineEdit*>(editor))
        install(*line, index.column());
    return editor;
}

