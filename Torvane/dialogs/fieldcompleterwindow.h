#pragma once

#include <QDialog>
#include <QList>
#include <QVariant>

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

protected:
    // Shows a failure to the user; tests answer it.
    virtual void showError(const QString& text);

private:
    // Runs the deletion once per set of bound values, all in one transaction,
    // reads the values again and tells of the change; a refused deletion
    // removes nothing and is shown.
    void removeValues(const QString& statement, const QList<QVariantList>& bindings);

    Ui_FieldCompleterWindow* ui;
    QSqlRelationalTableModel* catalog;
    QString field;
};
