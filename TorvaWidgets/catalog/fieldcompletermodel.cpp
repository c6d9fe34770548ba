/*
 * Loads the remembered values of one field from the autocompleted table of the catalog database,
 * sorted by value, and serves them as a one-column list for a line edit's completer. setField
 * connects the line edit's editingFinished and its completer's activated signal to the model. When
 * editing ends, a trimmed, non-empty text not yet in the list is put first and inserted into the
 * table. A completion chosen from the popup marks the line edit as modified.
 */
#include "catalog/fieldcompletermodel.h"

#include "catalog/sqlstorage.h"

#include <TorvaLog/logger.h>

#include <QCompleter>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>

FieldCompleterModel::FieldCompleterModel(const QString& key, QObject* parent)
    : QAbstractListModel(parent)
    , field(nullptr)
    , modified(false)
{
    _init(key);
}

FieldCompleterModel::FieldCompleterModel(const QString& key, QLineEdit* lineEdit, QObject* parent)
    : QAbstractListModel(parent)
    , field(nullptr)
    , modified(false)
{
    _init(key);
    if (lineEdit)
        setField(*lineEdit);
}

// Qt drops the connections itself. The field is not touched: a model owned
// by the field's completer goes while the field is being destroyed.
FieldCompleterModel::~FieldCompleterModel() = default;

void FieldCompleterModel::_init(const QString& key)
{
    fieldName = key;
    values.clear();
    modified = false;
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(QStringLiteral("select val from autocompleted where field=? order by val"));
    query.addBindValue(fieldName);
    // A failed query leaves the list empty, so the field is offered no completions.
    if (!query.exec()) {
        LOG_DEBUG() << query.lastQuery() << query.lastError().text();
        return;
    }
    while (query.next())
        values << query.value(0).toString();
}

void FieldCompleterModel::setField(QLineEdit& lineEdit)
{
    // Drops the connections to any field set earlier, so one model follows one field at a time.
    _clear();
    field = &lineEdit;
    connect(field, SIGNAL(editingFinished()), this, SLOT(then_editingFinished()));
    if (QCompleter* completer = field->completer()) {
        // Matching ignores case: typing "ab" offers "Abc".
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        connect(completer, SIGNAL(activated(QString)), this, SLOT(then_fieldModified(QString)));
    }
}

void FieldCompleterModel::_clear()
{
    if (!field)
        return;
    disconnect(field, SIGNAL(editingFinished()), this, SLOT(then_editingFinished()));
    if (QCompleter* completer = field->completer())
        disconnect(completer, SIGNAL(activated(QString)), this, SLOT(then_fieldModified(QString)));
    field = nullptr;
}

int FieldCompleterModel::rowCount(const QModelIndex&) const
{
    return values.size();
}

int FieldCompleterModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FieldCompleterModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    // A row outside the list gives an empty value, e.g. row 3 of a three-value list.
    if (index.row() < 0 || index.row() >= values.size())
        return QVariant();
    return values.at(index.row());
}

void FieldCompleterModel::then_fieldModified(const QString&)
{
    modified = true;
}

void FieldCompleterModel::then_editingFinished()
{
    if (!field) {
        modified = false;
        return;
    }
    const QString value = field->text().trimmed();
    // The check is case-sensitive, so "Abc" and "abc" are both stored although the completer
    // offers them alike.
    if (!value.isEmpty() && !values.contains(value, Qt::CaseSensitive))
        appendValue(value);
    // A completion chosen since editing last ended counts as a change, so callers that check the
    // field's modified flag see it.
    if (modified)
        field->setModified(true);
    modified = false;
}

void FieldCompleterModel::appendValue(const QString& value)
{
    // Prepending puts the new value first, out of the alphabetical order the database gives, until
    // the values are loaded again.
    values.prepend(value);
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(QStringLiteral("insert into autocompleted (field, val) values (?, ?)"));
    query.addBindValue(fieldName);
    query.addBindValue(value);
    // A failed insert keeps the value for this run only.
    if (!query.exec())
        LOG_DEBUG() << query.lastQuery() << query.lastError().text();
    // Views and the completer reread the rows, which have shifted by one.
    emit layoutChanged();
}
