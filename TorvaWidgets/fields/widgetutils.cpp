/*
 * Static helpers that move values between combo boxes and integer ids or catalog numbers, fill a
 * mandatory-input label from the Informer singleton, and clear modified marks across a widget
 * tree. fillLookup stores each id as the item's Qt::UserRole data, which is where setLookupIndex
 * and getLookupIdent look for it, so a combo must be filled by fillLookup before those two find
 * anything. The catalog helpers instead go through the item text, which they match against the
 * names in a SimpleValCatalog.
 */
#include "fields/widgetutils.h"

#include "fields/checkboxwidget.h"
#include "fields/dateeditwidget.h"
#include "fields/plaintexteditwidget.h"
#include "fields/qcomboboxnowheel.h"
#include "fields/radiobuttonwidget.h"

#include "base/real.h"
#include "catalog/simplevalcatalog.h"

#include <TorvaLog/logger.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVariant>

WidgetUtils::WidgetUtils() { }

void WidgetUtils::fillLookup(QComboBox* field, const QMap<int, QString>& val)
{
    // The text is read before clear(), which empties the combo and its current text, so that the
    // old selection can be found again among the new items.
    const QString oldName = field->currentText();
    LOG_DEBUG() << "old name=" << oldName;
    // New items are no change the user made.
    QComboBoxNoWheel* marked = qobject_cast<QComboBoxNoWheel*>(field);
    const bool wasModified = marked && marked->isModified();
    field->clear();
    for (auto it = val.constBegin(); it != val.constEnd(); ++it) {
        const QVariant key(it.key());
        field->addItem(it.value(), key);
        LOG_DEBUG() << "item name=" << it.value() << " key=" << it.key() << "var=" << key;
    }
    // Exact, case-sensitive match; -1 when no new item shows the old text, and setCurrentIndex(-1)
    // then leaves no item current.
    const int index = field->findText(oldName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    LOG_DEBUG() << "old name, new index=" << index;
    field->setCurrentIndex(index);
    // Puts the old text back in the edit field of an editable combo, even when no item matched.
    field->setEditText(oldName);
    // Restored only after the refill is done, so the mark ends as it was before the call.
    if (marked)
        marked->setModified(wasModified);
}

void WidgetUtils::setLookupIndex(QComboBox* combo, int val)
{
    // findData gives -1 when no item's UserRole data equals the id, and setCurrentIndex(-1) then
    // clears the selection; if two items carry the same id, the first is taken.
    combo->setCurrentIndex(combo->findData(QVariant(val), Qt::UserRole, Qt::MatchExactly));
}

int WidgetUtils::getLookupIdent(QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return -1;
    bool ok = false;
    // An item added without data gives an invalid QVariant, whose toInt fails, so that case also
    // yields -1.
    const int id = combo->currentData(Qt::UserRole).toInt(&ok);
    return ok ? id : -1;
}

void WidgetUtils::setLookupReal(QComboBox* combo, const SimpleValCatalog& catalog, const Real& val)
{
    // A null Real is looked up as an empty QVariant rather than as a number.
    const QVariant search = val.isNull() ? QVariant() : QVariant(val.getVal());
    const QString name = catalog.searchName(search);
    const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An item of that name is selected; otherwise the name is only written into the edit field,
    // which needs an editable combo to show.
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(name);
}

Real& WidgetUtils::getLookupReal(QComboBox* combo, const SimpleValCatalog& catalog, Real& retval)
{
    // Goes by the shown text, not the current index, so a name typed into an editable combo is
    // read as well.
    retval = catalog.getValue(combo->currentText());
    return retval;
}

void WidgetUtils::fillMandatoryLabel(Informer::info_t inf, QLabel* label, const QString& txt)
{
    // A non-empty text wins: the label shows it, and neither the icon nor the tooltip is touched.
    if (!txt.isEmpty()) {
        label->setText(txt);
        return;
    }
    const Informer* informer = Informer::getInstance();
    QPixmap icon;
    label->setPixmap(informer->getIcon(inf, icon));
    QStringList messages;
    informer->getDependMessages(inf, messages);
    QString tip;
    // No reasons give a fixed message and one reason is shown as plain text. Two or more become
    // rich text with one paragraph per reason, so each starts on its own line.
    if (messages.isEmpty()) {
        tip = QStringLiteral("Нет описания причин по которым это значение отсутствует");
    } else if (messages.size() == 1) {
        tip = messages.first();
    } else {
        tip = QStringLiteral(
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
            "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
            "<html><head><meta name=\"qrichtext\" content=\"1\" />"
            "<style type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style></head>"
            "<body style=\" font-family:'Cantarell'; font-size:11pt; font-weight:400; "
            "font-style:normal;\">\n");
        for (const QString& message : messages)
            tip += QStringLiteral("<p>") + message + QStringLiteral("</p>");
        tip += QStringLiteral("</body></html>");
    }
    label->setToolTip(tip);
}

void WidgetUtils::clearModifiedFields(QWidget& root)
{
    // Each type is searched over all descendants, not only direct children; a field of a type not
    // listed keeps its mark.
    for (QLineEdit* field : root.findChildren<QLineEdit*>())
        field->setModified(false);
    for (QComboBoxNoWheel* field : root.findChildren<QComboBoxNoWheel*>())
        field->setModified(false);
    for (DateEditWidget* field : root.findChildren<DateEditWidget*>())
        field->setModified(false);
    for (PlainTextEditWidget* field : root.findChildren<PlainTextEditWidget*>())
        field->setModified(false);
    for (CheckBoxWidget* field : root.findChildren<CheckBoxWidget*>())
        field->setModified(false);
    for (RadioButtonWidget* field : root.findChildren<RadioButtonWidget*>())
        field->setModified(false);
}
