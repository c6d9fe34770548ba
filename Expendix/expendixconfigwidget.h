#pragma once

#include <QDialog>

class QComboBox;
class SimpleValCatalog;
class Ui_ExpendixConfigWidget;

// The settings page of the cost approach: the default wear correction
// coefficients and wheel count, embedded in the options dialog, which calls
// accept() on Save and reject() on Cancel.
class ExpendixConfigWidget : public QDialog {
    Q_OBJECT

public:
    explicit ExpendixConfigWidget(QWidget* parent = nullptr);
    ~ExpendixConfigWidget() override;

public slots:
    // Stores the fields into the settings, once they were filled from them.
    void accept() override;
    // Drops the changes: the fields show the stored settings again.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void fillFields();
    void fillCatalogs();
    void readFields();

private slots:
    void on_K_dor_currentIndexChanged(int index);
    void on_K_per_currentIndexChanged(int index);
    void on_K_kl_currentIndexChanged(int index);
    void on_K_oui_currentIndexChanged(int index);

private:
    Ui_ExpendixConfigWidget* ui;
    // True until the fields were filled from the settings.
    bool isfirst;
};
