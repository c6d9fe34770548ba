#pragma once

#include <QDialog>

class QSqlRelationalTableModel;
class Ui_VehicleModelWindow;
class VehicleCatalogSource;

// The vehicle model catalog edited by hand one brand at a time, the brand
// catalog on a page of its own, and the download of the whole vehicle
// catalog from the catalogue server.
class VehicleModelWindow : public QDialog {
    Q_OBJECT

public:
    explicit VehicleModelWindow(QWidget* parent = nullptr);
    ~VehicleModelWindow() override;

signals:
    // After every import, failed ones included, once the lists are refilled.
    void imported();

public slots:
    void on_vehicleType_currentIndexChanged(int index);
    void on_vehicleBrand_currentIndexChanged(int index);
    void on_buttonAdd_clicked();
    void on_buttonDel_clicked();
    void on_buttonSave_clicked();
    void on_buttonAddBrand_clicked();
    void on_buttonDelBrand_clicked();
    void on_buttonSaveBrand_clicked();
    void on_buttonImport_clicked();

public:
    // Connected to the import source by hand. Plain members rather than
    // slots: the form's connection by name would look for a child "import".
    void on_import_progressed(int percent);
    void on_import_done();
    void on_import_failed(const QString& description);

protected:
    // Seams the tests answer: an error shown with OK, a Yes/No question.
    virtual void showError(const QString& text);
    virtual bool askDiscardEdits();

private:
    void loadVehicleTypes();
    // Asks before model edits are dropped; when the user keeps them, the
    // combo goes back to `previousId` and false is returned.
    bool mayDropModelEdits(class QComboBox* combo, int previousId);
    void setModelFilter(int brandId);

    Ui_VehicleModelWindow* ui;
    QSqlRelationalTableModel* catalog;
    QSqlRelationalTableModel* catalogBrand;
    int vehicleType;
    int vehicleBrand;
    VehicleCatalogSource* src;
};
