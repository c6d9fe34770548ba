#pragma once

#include <QDialog>

class Appraiser;
class QSqlQueryModel;
class Ui_AppraiserWindow;

// The catalog of appraisers and specialists kept by hand: a list page and an
// editor page with one tab per kind.
class AppraiserWindow : public QDialog {
    Q_OBJECT

public:
    explicit AppraiserWindow(QWidget* parent = nullptr);
    ~AppraiserWindow() override;

    void setListShow();

signals:
    void CatalogChanged();

public slots:
    void on_buttonSave_clicked();
    void on_buttonCancel_clicked();
    void on_buttonEdit_clicked();
    void on_buttonCreate_clicked();
    void on_buttonDelete_clicked();
    void on_buttonClose_clicked();
    void on_tabWidget_currentChanged(int index);

protected:
    // Seams the tests answer: an error shown with OK, a Yes/No question.
    virtual void showError(const QString& text);
    virtual bool askDelete(const QString& name);

private:
    void refreshList();
    int currentAppraiserId();
    void appraiser2fields();
    void fields2appraiser();
    void clearOne();
    bool deleteAppraiser(int id);

    Ui_AppraiserWindow* ui;
    QSqlQueryModel* catalog;
    Appraiser* appraiser;
};
