/*
 * Lists the remembered completion values of one input field at a time and deletes selected values
 * or all of them. Choosing a field stores its key in field and filters the autocompleted table on
 * that key. Deletions run as direct SQL in one transaction rather than through the model.
 * Afterwards the model is read again, and changed(field) is emitted when the deletion succeeded.
 */
#include "dialogs/fieldcompleterwindow.h"
#include "ui_fieldcompleterwindow.h"

#include "dialogs/dialogresources.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "dialogs/dialogprompts.h"

#include <QHeaderView>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRelationalTableModel>

FieldCompleterWindow::FieldCompleterWindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_FieldCompleterWindow)
    , catalog(new QSqlRelationalTableModel(nullptr, QSqlDatabase::database()))
{
    initDialogResources();
    ui->setupUi(this);
    fillCombobox(ui->field);
    SQLStorage::getInstance().getCatalogDatabase();
    catalog->setTable(QStringLiteral("autocompleted"));
    catalog->setHeaderData(1, Qt::Horizontal, tr("History value"));
    catalog->setSort(1, Qt::AscendingOrder);

    ui->tableValues->setModel(catalog);
    ui->tableValues->hideColumn(0);
    ui->tableValues->showColumn(1);
    ui->tableValues->resizeColumnsToContents();
    ui->tableValues->horizontalHeader()->setStretchLastSection(true);
    ui->tableValues->setSelectionBehavior(QAbstractItemView::SelectRows);
    // MultiSelection toggles a row on each click, so several values can be marked without modifier
    // keys.
    ui->tableValues->setSelectionMode(QAbstractItemView::MultiSelection);
    ui->field->setCurrentIndex(0);
}

FieldCompleterWindow::~FieldCompleterWindow()
{
    delete ui;
    delete catalog;
}

void FieldCompleterWindow::fillCombobox(QComboBox* combo)
{
    // The tire width is the key under which the cost page records widths.
    static const char* const entries[][2] = {
        { "Договор, задание/Место оценки", "agreeLocation" },
        { "Договор, задание/Цель оценки", "evaluationGoal" },
        { "Договор, задание/Предполагаемое использование", "evaluationUsage" },
        { "Договор, задание/Ограничения на использование", "evaluationResultLimits" },
        { "Договор, задание/Срок проведения оценки", "evaluationDays" },
        { "Транспортное средство/Цвет", "vehicleColor" },
        { "Транспортное средство/Местонахождение", "vehicleLocation" },
        { "Затратный подход/Износ автошин/Марка шины", "tireModel" },
        { "Затратный подход/Износ автошин/Ширина", "tireWidth" },
        { "Затратный подход/Износ автошин/Высота", "tireHeight" },
        { "Затратный подход/Износ автошин/Диаметр", "tireSize" },
    };
    // Each item shows a slash-separated path and carries its key as user data. The keys
    // agreeLocation, evaluationGoal, evaluationUsage, evaluationResultLimits, vehicleColor and
    // vehicleLocation are also the object names of the line edits that MainWindow::initCompleters
    // gives history completers.
    for (const auto& entry : entries)
        combo->addItem(QString::fromUtf8(entry[0]), QString::fromLatin1(entry[1]));
}

void FieldCompleterWindow::show()
{
    // Reading before showing makes the list include values added while the dialog was hidden.
    select();
    QDialog::show();
}

void FieldCompleterWindow::select()
{
    // The key is one of the fixed keys above, never typed text; bound all the
    // same through the driver's own quoting.
    QSqlField value(QStringLiteral("field"), QVariant::String);
    value.setValue(field);
    // For example, the key vehicleColor becomes a filter like field='vehicleColor', quoted the way
    // the driver quotes.
    catalog->setFilter(QStringLiteral("field=%1").arg(
        catalog->database().driver()->formatValue(value)));
    catalog->select();
}

void FieldCompleterWindow::on_field_currentIndexChanged(int index)
{
    field = ui->field->itemData(index, Qt::UserRole).toString();
    select();
}

void FieldCompleterWindow::on_buttonDel_clicked()
{
    // One index per selected row, taken from column 1 so that its display data is the stored
    // value.
    const QModelIndexList rows = ui->tableValues->selectionModel()->selectedRows(1);
    if (rows.isEmpty())
        return;
    QList<QVariantList> bindings;
    for (const QModelIndex& row : rows)
        bindings << QVariantList { field, row.data(Qt::DisplayRole) };
    removeValues(QStringLiteral("delete from autocompleted where field=? and val=?"), bindings);
}

void FieldCompleterWindow::on_buttonDelAll_clicked()
{
    // A single binding set: one run removes every value stored under the field.
    removeValues(
        QStringLiteral("delete from autocompleted where field=?"), { QVariantList { field } });
}

void FieldCompleterWindow::removeValues(
    const QString& statement, const QList<QVariantList>& bindings)
{
    bool removed = false;
    {
        QSqlDatabase db = catalog->database();
        SqlTransaction transaction(db);
        QSqlQuery query(db);
        // Prepared once and run once per binding set; the first failure ends the loop and leaves
        // removed false.
        removed = transaction.isActive() && query.prepare(statement);
        for (int i = 0; removed && i < bindings.size(); ++i) {
            for (const QVariant& value : bindings.at(i))
                query.addBindValue(value);
            removed = SqlTransaction::exec(query);
        }
        // Committed only when every run succeeded.
        removed = removed && transaction.commit();
        // Rolled back here when something failed, before the values are read.
    }
    // Read again whether or not the deletion worked, so the list matches the database.
    select();
    if (!removed) {
        showError(tr("The values could not be removed from the catalog database; "
                     "nothing was removed. Details are in the log."));
        return;
    }
    // Emitted only after a commit, with the field whose values were removed.
    emit changed(field);
}

void FieldCompleterWindow::on_buttonClose_clicked()
{
    close();
}

void FieldCompleterWindow::showError(const QString& text)
{
    DialogPrompts::error(this, text);
}
