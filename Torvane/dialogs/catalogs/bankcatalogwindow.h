#pragma once

#include <QDialog>

class BankCatalogSourceRBC;
class QSqlTableModel;
class Ui_BankCatalogWindow;

// The bank directory, read-only, and its import from the outside provider by
// hand. The import runs the dialog's own source, not the catalog updater's.
class BankCatalogWindow : public QDialog {
    Q_OBJECT

public:
    explicit BankCatalogWindow(QWidget* parent = nullptr);
    ~BankCatalogWindow() override;

public slots:
    void on_pushImport_clicked();
    void on_tabWidget_currentChanged(int index);

public:
    // Connected to the import source by hand. Plain members rather than
    // slots: the form's connection by name would look for a child "import".
    void on_import_progressed(int percent);
    void on_import_done();
    void on_import_failed(const QString& description);

protected:
    // Shows a failure to the user; tests answer it.
    virtual void showError(const QString& text);

private:
    void refresh();

    Ui_BankCatalogWindow* ui;
    BankCatalogSourceRBC* bcs;
    QSqlTableModel* catalog;
};
