/*
 * Helpers shared by the catalog dialogs over Qt SQL models. They read the current row's id, rerun
 * a query while keeping the selection, set up the brand model and table views, and insert or
 * remove rows in a model that waits for a submit. save writes the model's pending changes itself
 * inside one transaction: it reads each row's header mark and dirty cells, builds one statement
 * per row, and reselects the table afterwards. Brand removal first checks whether any vehiclemodel
 * row refers to the brand.
 */
#include "catalogtables.h"

#include "catalog/sqlstorage.h"

#include <TorvaLog/logger.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelationalDelegate>
#include <QSqlRelationalTableModel>
#include <QTableView>

namespace CatalogTables {

// Takes column 0 of the current row as the id, read through the display role; returns -1 when
// there is no current index.
int currentId(const QTableView& view, const QSqlQueryModel& model)
{
    const QModelIndex current = view.currentIndex();
    if (!current.isValid())
        return -1;
    return model.index(current.row(), 0).data(Qt::DisplayRole).toInt();
}

// Reruns the model's last query text against the catalog database. setQuery resets the model and
// drops the selection, so the row is read first and reselected only if it still exists; for
// example, row 5 before a requery that returns 4 rows leaves nothing selected.
void requery(QTableView& view, QSqlQueryModel& model)
{
    const int row = view.currentIndex().row();
    model.setQuery(model.query().lastQuery(), SQLStorage::getInstance().getCatalogDatabase());
    if (row >= 0 && row < model.rowCount())
        view.selectRow(row);
    view.resizeColumnsToContents();
}

// Column 1 holds a vehicletype key and is shown by that type's name. With OnManualSubmit, edits
// stay in the model until save writes them. The final select loads the rows sorted by brand.
void setupBrandModel(QSqlRelationalTableModel& model)
{
    model.setTable(QStringLiteral("vehiclebrand"));
    model.setRelation(1,
        QSqlRelation(QStringLiteral("vehicletype"), QStringLiteral("id_vt"), QStringLiteral("name")));
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setHeaderData(1, Qt::Horizontal, QObject::tr("Vehicle type"));
    model.setHeaderData(2, Qt::Horizontal, QObject::tr("Brand"));
    model.setSort(2, Qt::AscendingOrder);
    model.select();
}

// Hides the key column and columns 3 and 4, then applies the common view settings sorted by brand.
void setupBrandView(QTableView& view, QSqlRelationalTableModel& model)
{
    view.setModel(&model);
    view.hideColumn(0);
    view.hideColumn(3);
    view.hideColumn(4);
    setupView(view, 2);
}

// The relational delegate, parented to the view, gives the relation column an editor listing the
// related names. Selection is limited to one whole row.
void setupView(QTableView& view, int sortColumn)
{
    view.sortByColumn(sortColumn, Qt::AscendingOrder);
    view.setItemDelegate(new QSqlRelationalDelegate(&view));
    view.resizeColumnsToContents();
    view.horizontalHeader()->setStretchLastSection(true);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
}

// Inserts above the current row, or at the top when nothing is current, selects the new row and
// returns its index.
int insertRow(QTableView& view, QSqlTableModel& model)
{
    int row = view.currentIndex().row();
    if (row < 0)
        row = 0;
    model.insertRow(row);
    view.selectRow(row);
    return row;
}

// Only marks the row removed in a model that waits for a submit; returns false when nothing is
// current.
bool removeCurrentRow(QTableView& view, QSqlTableModel& model)
{
    const QModelIndex current = view.currentIndex();
    if (!current.isValid())
        return false;
    model.removeRow(current.row());
    return true;
}

bool hasEdits(const QSqlTableModel& model)
{
    return model.isDirty();
}

namespace {

enum class Change { None, Insert, Update, Delete };

// QSqlTableModel's vertical header shows "*" for an inserted row and "!" for a removed one. Any
// other row counts as an update if any cell is dirty, and as unchanged otherwise.
Change changeOf(const QSqlTableModel& model, int row)
{
    const QString mark = model.headerData(row, Qt::Vertical).toString();
    if (mark == QLatin1String("*"))
        return Change::Insert;
    if (mark == QLatin1String("!"))
        return Change::Delete;
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.isDirty(model.index(row, column)))
            return Change::Update;
    }
    return Change::None;
}

// One row's change as a statement over the table's own field names; only
// the fields the user set are written, as the model itself would.
bool writeRow(QSqlTableModel& model, const QSqlRecord& fields, int row, Change change,
    QString& error)
{
    QSqlDatabase db = model.database();
    const QString table = model.tableName();
    // The key is the table's first field, and its value comes from model column 0.
    const QString key = fields.fieldName(0);
    const QVariant id = model.data(model.index(row, 0), Qt::EditRole);
    QStringList names;
    QVariantList values;
    // Column 0 is never written, so an insert leaves the key out.
    for (int column = 1; column < fields.count(); ++column) {
        if (model.isDirty(model.index(row, column))) {
            // Names are quoted by the driver's own rules, while values are bound as parameters
            // rather than placed in the text.
            names << db.driver()->escapeIdentifier(fields.fieldName(column), QSqlDriver::FieldName);
            values << model.data(model.index(row, column), Qt::EditRole);
        }
    }
    const QString escapedTable = db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
    const QString escapedKey = db.driver()->escapeIdentifier(key, QSqlDriver::FieldName);
    QString statement;
    switch (change) {
    case Change::Insert: {
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        // With no dirty field, the insert falls back to the table's default values.
        statement = names.isEmpty()
            ? QStringLiteral("insert into %1 default values").arg(escapedTable)
            : QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(escapedTable, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        break;
    }
    case Change::Update:
        // Names are joined with "=?," and the template's "=?" closes the last one; for example,
        // fields a and b give "update t set a=?,b=? where id=?". The id is appended last to match
        // the final mark.
        statement = QStringLiteral("update %1 set %2=? where %3=?")
                        .arg(escapedTable, names.join(QStringLiteral("=?,")), escapedKey);
        values << id;
        break;
    case Change::Delete:
        statement = QStringLiteral("delete from %1 where %2=?").arg(escapedTable, escapedKey);
        // Delete binds only the id, replacing the collected field values.
        values = { id };
        break;
    case Change::None:
        return true;
    }
    QSqlQuery query(db);
    // A failed prepare returns the driver's text without logging; a failed exec also logs the
    // statement.
    if (!query.prepare(statement)) {
        error = query.lastError().text();
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        error = query.lastError().text();
        LOG_WARNING() << "cannot save" << statement << error;
        return false;
    }
    return true;
}

} // namespace

// Field names come from the database's record of the table and are matched to model columns by
// position. A failed row rolls back the whole transaction, so either every row is written or none
// is; error then holds the driver's text, and the model keeps its pending changes because it is
// not reselected.
bool save(QSqlTableModel& model, QString& error)
{
    QSqlDatabase db = model.database();
    const QSqlRecord fields = db.record(model.tableName());
    if (!db.transaction()) {
        error = db.lastError().text();
        return false;
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!writeRow(model, fields, row, changeOf(model, row), error)) {
            db.rollback();
            return false;
        }
    }
    // A failed commit is rolled back as well.
    if (!db.commit()) {
        error = db.lastError().text();
        db.rollback();
        return false;
    }
    // Written: the cache is dropped by reading the table again.
    model.select();
    return true;
}

// Counts the models that refer to the brand through id_vb; a failed query counts as 0.
int countModels(int brandId)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("select count(*) from vehiclemodel where id_vb=?"));
    query.addBindValue(brandId);
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toInt();
}

// Returns true when nothing is selected, since there is nothing to refuse. Returns false with
// refusal set when a stored brand still has models; otherwise it marks the row removed.
bool removeCurrentBrand(QTableView& view, QSqlTableModel& model, QString& refusal)
{
    const QModelIndex current = view.currentIndex();
    if (!current.isValid())
        return true;
    // A row not yet saved has no models.
    const bool stored = model.headerData(current.row(), Qt::Vertical).toString() != QLatin1String("*");
    const int brand = model.data(model.index(current.row(), 0), Qt::EditRole).toInt();
    if (stored && countModels(brand) > 0) {
        refusal = QCoreApplication::translate("CatalogTables",
            "The brand has vehicle models and cannot be deleted. Delete its models first.");
        return false;
    }
    model.removeRow(current.row());
    return true;
}

QString discardQuestion()
{
    return QCoreApplication::translate(
        "CatalogTables", "Unsaved changes will be lost. Discard them?");
}

} // namespace CatalogTables
