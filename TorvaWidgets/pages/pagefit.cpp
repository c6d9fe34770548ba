#include "pages/pagefit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QTextDocument>

namespace {

// A sum of money as it is shown; the widest content of an ordinary field.
const QString sumSample = QStringLiteral("1 250 000,00");
const QString dateSample = QStringLiteral("00.00.0000");

// Widgets that are parts of another widget (the text of a date field or
// list, the editors of a table) are fitted with their owner or not at all.
bool isPart(const QWidget* widget, const QWidget* page)
{
    for (const QWidget* p = widget->parentWidget(); p && p != page; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractItemView*>(p))
            return true;
    }
    return false;
}

void atLeast(QWidget* field, int width)
{
    if (field->minimumWidth() < width)
        field->setMinimumWidth(qMin(width, field->maximumWidth()));
}

int frameWidth(const QWidget* field)
{
    return field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
}

void fitLineEdit(QLineEdit* edit)
{
    QString sample = sumSample;
    if (edit->maxLength() < sample.size())
        sample = QString(edit->maxLength(), QLatin1Char('0'));
    const QMargins margins = edit->textMargins();
    // A line edit keeps 2 pixels on each side of its text.
    atLeast(edit,
        edit->fontMetrics().horizontalAdvance(sample) + 2 * frameWidth(edit) + 4 + margins.left()
            + margins.right() + 2);
}

void fitSpinBox(QAbstractSpinBox* box)
{
    // The text, its margins and frame, and the button beside it.
    const int button = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    atLeast(
        box, box->fontMetrics().horizontalAdvance(dateSample) + 4 * frameWidth(box) + 12 + button);
}

void fitComboBox(QComboBox* combo)
{
    // Counted in the width of "X", wider than a digit or most letters.
    const int length = sumSample.size();
    if (combo->minimumContentsLength() < length)
        combo->setMinimumContentsLength(length);
}

void fitLabel(QLabel* label)
{
    // Formatted texts here are short formulas, or wrapped by their form.
    if (label->wordWrap() || label->font().bold() || Qt::mightBeRichText(label->text())
        || !label->text().contains(QLatin1Char(' ')))
        return;
    label->setWordWrap(true);
}

} // namespace

void PageFit::fit(QWidget* page)
{
    // A form gives its labels the height of their fields, too little for a
    // label that wraps there: its labels keep their lines.
    QSet<QWidget*> formLabels;
    for (QFormLayout* form : page->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole))
                formLabels.insert(item->widget());
        }
    }
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (isPart(widget, page))
            continue;
        if (QLabel* label = qobject_cast<QLabel*>(widget)) {
            if (!formLabels.contains(label))
                fitLabel(label);
        } else if (QLineEdit* edit = qobject_cast<QLineEdit*>(widget)) {
            fitLineEdit(edit);
        } else if (QAbstractSpinBox* box = qobject_cast<QAbstractSpinBox*>(widget)) {
            fitSpinBox(box);
        } else if (QComboBox* combo = qobject_cast<QComboBox*>(widget)) {
            fitComboBox(combo);
        }
    }
}
