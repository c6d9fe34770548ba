#pragma once

#include <QString>

class QSqlQueryModel;
class QSqlRelationalTableModel;
class QSqlTableModel;
class QTableView;

// What the catalog dialogs share: the lists of the appraiser and company
// dialogs, the brand table as the vehicle dialogs show it, and the editing of
// a manual-submit table through its view.
namespace CatalogTables {

// The id in the first column of the view's current row; -1 without one.
int currentId(const QTableView& view, const QSqlQueryModel& model);
// Runs the list's query again and selects the row that was current.
void requery(QTableView& view, QSqlQueryModel& model);

// Table "vehiclebrand" with the vehicle type shown by name; manual submit.
void setupBrandModel(QSqlRelationalTableModel& model);
// Shows only type and name, sorted by name, one whole row selected at a time.
void setupBrandView(QTableView& view, QSqlRelationalTableModel& model);
// Sorted by name, with a relational delegate, sized to the contents and one
// whole row selected at a time.
void setupView(QTableView& view, int sortColumn);

// Inserts an empty row at the current row (at the top when there is none)
// and selects it; its number.
int insertRow(QTableView& view, QSqlTableModel& model);
// Marks the current row for deletion; false when there is none.
bool removeCurrentRow(QTableView& view, QSqlTableModel& model);

// True while the model holds changes that are not written.
bool hasEdits(const QSqlTableModel& model);
// Writes every cached change in one transaction and reads the table again.
// When the database refuses one, nothing is written, the changes stay cached
// and `error` holds the message for the user: the required fields the refused
// row leaves empty, or that the database refused the changes. The database's
// own text goes to the log.
bool save(QSqlTableModel& model, QString& error);

// True when the catalog holds a vehicle type, without which no brand can be
// stored.
bool hasVehicleTypes();

// The number of vehicle models stored for the brand.
int countModels(int brandId);
// Marks the current brand for deletion unless models are stored for it,
// which would be left without a brand; false with the reason in `refusal`
// then. No current row does nothing.
bool removeCurrentBrand(QTableView& view, QSqlTableModel& model, QString& refusal);

// The question before unsaved edits are dropped.
QString discardQuestion();

} // namespace CatalogTables
