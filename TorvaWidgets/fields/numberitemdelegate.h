#pragma once

#include "kelmoraw_export.h"

#include <QStyledItemDelegate>

#include <functional>

class QLineEdit;

// The cell editors of a table whose number columns take what the number
// fields take: a number column's editor gets its validator as it is made.
// The view commits only what the validator accepts, so a cell left with text
// that is no number keeps the value it had; the other cells edit as the
// view's own do.
class KELMORAW_EXPORT NumberItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Installs the validator of the column, if it holds numbers, on the
    // editor of one of its cells (MoneyValidator::install and the like).
    using Install = std::function<void(QLineEdit& editor, int column)>;

    NumberItemDelegate(Install install, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

private:
    Install install;
};
