#pragma once

#include <QDialog>

class QComboBox;
class QSqlRelationalTableModel;
class Ui_FieldCompleterWindow;

// The values that input fields remember for completion, one field at a time,
// with the removal of single values or of all values of the field.
class FieldCompleterWindow : public QDialog {
    Q_OBJECT

public:
    explicit FieldCompleterWindow(QWidget* parent = nullptr);
    ~FieldCompleterWindow() override;

    // Reads the values again, then shows the dialog.
    virtual void show();
    void select();
    static void fillCombobox(QComboBox* combo);

signals:
    void changed(QString field);

public slots:
    void on_field_currentIndexChanged(int index);
    void on_buttonDel_clicked();
    void on_buttonDelAll_clicked();
    void on_buttonClose_clicked();

private:
    Ui_FieldCompleterWindow* ui;
    QSqlRelationalTableModel* catalog;
    QString field;
};
