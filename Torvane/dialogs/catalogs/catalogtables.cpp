/*
 * Helpers shared by the catalog dialogs over Qt SQL models. They read the selected row's id,
 * requery a query model while keeping the selected row, set up the vehicle-brand model and view,
 * and add or remove rows held in the model until saved. save writes a table model's pending rows
 * itself, in one transaction, choosing each row's statement from its header mark and dirty cells.
 * A refusal becomes a message that names empty required columns. After a commit the model is
 * selected again.
 */
#include "dialogs/catalogs/catalogtables.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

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

int currentId(const QTableView& view, const QSqlQueryModel& model)
{
    const QModelIndex current = view.currentIndex();
    if (!current.isValid())
        return -1;
    // The id is always read from column 0 of the current row; -1 means no row is current.
    return model.index(current.row(), 0).data(Qt::DisplayRole).toInt();
}

void requery(QTableView& view, QSqlQueryModel& model)
{
    const int row = view.currentIndex().row();
    // The same SQL text is run again on the catalog database. The row number is restored, not the
    // id, so after a delete another record may end up selected, and a row past the new end leaves
    // nothing selected.
    model.setQuery(model.query().lastQuery(), SQLStorage::getInstance().getCatalogDatabase());
    if (row >= 0 && row < model.rowCount())
        view.selectRow(row);
    view.resizeColumnsToContents();
}

void setupBrandModel(QSqlRelationalTableModel& model)
{
    model.setTable(QStringLiteral("vehiclebrand"));
    // Column 1 stores the vehicletype id but shows its name. With OnManualSubmit, edits stay in
    // the model until save.
    model.setRelation(1,
        QSqlRelation(QStringLiteral("vehicletype"), QStringLiteral("id_vt"), QStringLiteral("name")));
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setHeaderData(1, Qt::Horizontal, QObject::tr("Vehicle type"));
    model.setHeaderData(2, Qt::Horizontal, QObject::tr("Brand"));
    model.setSort(2, Qt::AscendingOrder);
    model.select();
}

void setupBrandView(QTableView& view, QSqlRelationalTableModel& model)
{
    view.setModel(&model);
    // Columns 0, 3 and 4 are hidden, leaving vehicle type and brand visible.
    view.hideColumn(0);
    view.hideColumn(3);
    view.hideColumn(4);
    setupView(view, 2);
}

void setupView(QTableView& view, int sortColumn)
{
    view.sortByColumn(sortColumn, Qt::AscendingOrder);
    // The delegate has the view as its parent, which owns it, and gives the relational column a
    // list of names to choose from.
    view.setItemDelegate(new QSqlRelationalDelegate(&view));
    view.resizeColumnsToContents();
    view.horizontalHeader()->setStretchLastSection(true);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
}

int insertRow(QTableView& view, QSqlTableModel& model)
{
    int row = view.currentIndex().row();
    // With no current row the new row goes to the top; it exists only in the model until save.
    if (row < 0)
        row = 0;
    model.insertRow(row);
    view.selectRow(row);
    return row;
}

bool removeCurrentRow(QTableView& view, QSqlTableModel& model)
{
    const QModelIndex current = view.currentIndex();
    if (!current.isValid())
        return false;
    // Under OnManualSubmit the row is only marked, with "!" in its header, until save writes it.
    model.removeRow(current.row());
    return true;
}

bool hasEdits(const QSqlTableModel& model)
{
    return model.isDirty();
}

namespace {

enum class Change { None, Insert, Update, Delete };

Change changeOf(const QSqlTableModel& model, int row)
{
    // Relies on the marks QSqlTableModel puts in the vertical header for pending rows: "*" for an
    // inserted row and "!" for a removed one. Any other row counts as an update if any of its
    // cells is dirty.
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
// the fields the user set are written, as the model itself would. A refusal
// is logged with the statement and the database's text.
bool writeRow(QSqlTableModel& model, const QSqlRecord& fields, int row, Change change)
{
    QSqlDatabase db = model.database();
    const QString table = model.tableName();
    // Column 0 is taken as the key for updates and deletes.
    const QString key = fields.fieldName(0);
    const QVariant id = model.data(model.index(row, 0), Qt::EditRole);
    QStringList names;
    QVariantList values;
    // Starts at column 1, so the key is never written and an insert leaves it to the database.
    for (int column = 1; column < fields.count(); ++column) {
        if (model.isDirty(model.index(row, column))) {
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
        // An insert where the user set no field uses the table's defaults.
        statement = names.isEmpty()
            ? QStringLiteral("insert into %1 default values").arg(escapedTable)
            : QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(escapedTable, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        break;
    }
    case Change::Update:
        // Joining with "=?," and appending "=?" builds the list. For fields name and type: update
        // t set name=?,type=? where id=?. The values follow the same order, with the id last.
        statement = QStringLiteral("update %1 set %2=? where %3=?")
                        .arg(escapedTable, names.join(QStringLiteral("=?,")), escapedKey);
        values << id;
        break;
    case Change::Delete:
        statement = QStringLiteral("delete from %1 where %2=?").arg(escapedTable, escapedKey);
        // A delete binds only the id and drops any collected field values.
        values = { id };
        break;
    case Change::None:
        return true;
    }
    QSqlQuery query(db);
    if (!query.prepare(statement)) {
        LOG_WARNING() << "cannot save" << statement << query.lastError().text();
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    return SqlTransaction::exec(query);
}

// The headers of the columns that the database requires and the row, new or
// changed, leaves empty.
QStringList emptyRequiredFields(const QSqlTableModel& model, const QSqlRecord& fields, int row)
{
    QStringList empty;
    for (int column = 1; column < fields.count(); ++column) {
        const QSqlField field = fields.field(column);
        // Columns the database does not require, fills automatically or gives a default are
        // skipped. A column is listed only when the row's value is null, for example "\"Brand\"".
        if (field.requiredStatus() != QSqlField::Required || field.isAutoValue()
            || !field.defaultValue().isNull())
            continue;
        if (!model.data(model.index(row, column), Qt::EditRole).isNull())
            continue;
        empty << QCoreApplication::translate("CatalogTables", "\"%1\"")
                     .arg(model.headerData(column, Qt::Horizontal).toString());
    }
    return empty;
}

// What the user is told when the row, or the write as a whole (row -1),
// was refused.
QString refusal(const QSqlTableModel& model, const QSqlRecord& fields, int row, Change change)
{
    // Whole-write failures and deletes get no field check, only the general message.
    const QStringList empty = row < 0 || change == Change::Delete
        ? QStringList()
        : emptyRequiredFields(model, fields, row);
    if (empty.isEmpty()) {
        return QCoreApplication::translate("CatalogTables",
            "Nothing was saved: the catalog database refused the changes. "
            "Details are in the log.");
    }
    const QString list = empty.join(QStringLiteral(", "));
    if (change == Change::Insert) {
        return QCoreApplication::translate("CatalogTables",
            "Nothing was saved: the new row has no %1. Fill it in and save again.")
            .arg(list);
    }
    return QCoreApplication::translate("CatalogTables",
        "Nothing was saved: the changed row has no %1. Fill it in and save again.")
        .arg(list);
}

} // namespace

bool save(QSqlTableModel& model, QString& error)
{
    QSqlDatabase db = model.database();
    // Required, default and auto-value flags come from the database's record of the table, not
    // from the model.
    const QSqlRecord fields = db.record(model.tableName());
    SqlTransaction transaction(db);
    if (!transaction.isActive()) {
        error = refusal(model, fields, -1, Change::None);
        return false;
    }
    // The first refused row ends the loop before commit, and the message names that row's empty
    // columns.
    for (int row = 0; row < model.rowCount(); ++row) {
        const Change change = changeOf(model, row);
        if (!writeRow(model, fields, row, change)) {
            error = refusal(model, fields, row, change);
            return false;
        }
    }
    if (!transaction.commit()) {
        error = refusal(model, fields, -1, Change::None);
        return false;
    }
    // Written: the cache is dropped by reading the table again.
    model.select();
    return true;
}

bool hasVehicleTypes()
{
    QSqlQuery query;
    // True only when the query runs and returns a row; a failed query counts as having no vehicle
    // types.
    return query.exec(QStringLiteral("select 1 from vehicletype limit 1")) && query.next();
}

int countModels(int brandId)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("select count(*) from vehiclemodel where id_vb=?"));
    query.addBindValue(brandId);
    // A failed query counts as zero models, which lets removeCurrentBrand remove the brand.
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toInt();
}

bool removeCurrentBrand(QTableView& view, QSqlTableModel& model, QString& refusal)
{
    const QModelIndex current = view.currentIndex();
    // With no current row nothing is removed, yet true is returned because there was nothing to
    // refuse.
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
    // The row is only marked for removal until save writes it.
    model.removeRow(current.row());
    return true;
}

QString discardQuestion()
{
    return QCoreApplication::translate(
        "CatalogTables", "Unsaved changes will be lost. Discard them?");
}

} // namespace CatalogTables
