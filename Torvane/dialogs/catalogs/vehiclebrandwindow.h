#pragma once

#include <QDialog>

class QSqlRelationalTableModel;
class Ui_VehicleBrandWindow;

// The vehicle brand catalog edited by hand: edits stay in the table model
// until Save writes them all at once.
class VehicleBrandWindow : public QDialog {
    Q_OBJECT

public:
    explicit VehicleBrandWindow(QWidget* parent = nullptr);
    ~VehicleBrandWindow() override;

public slots:
    void on_buttonAddBrand_clicked();
    void on_buttonDelBrand_clicked();
    void on_buttonSaveBrand_clicked();

protected:
    void showEvent(QShowEvent* event) override;
    // Seams the tests answer: an error shown with OK, a Yes/No question.
    virtual void showError(const QString& text);
    virtual bool askDiscardEdits();

private:
    Ui_VehicleBrandWindow* ui;
    QSqlRelationalTableModel* catalogBrand;
};
