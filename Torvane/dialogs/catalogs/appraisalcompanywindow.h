#pragma once

#include <QDialog>

class AppraisalCompany;
class BankAccount;
class BankAccountAutoCompleter;
class BankAccountWidget;
class QSqlQueryModel;
class Ui_AppraisalCompanyWindow;

// The catalog of appraisal companies kept by hand, each an organisation or a
// sole proprietor: a list page and an editor page with one tab per kind.
class AppraisalCompanyWindow : public QDialog {
    Q_OBJECT

public:
    explicit AppraisalCompanyWindow(QWidget* parent = nullptr);
    ~AppraisalCompanyWindow() override;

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
    // Seams the tests answer: an error shown with OK.
    virtual void showError(const QString& text);

private:
    void refreshList();
    int currentAppraisalCompanyId();
    void company2fields();
    void fields2company();
    void clearOne();
    void fillcatalogs();
    void fillBankAccount(BankAccount& account, BankAccountWidget& editor);
    void readBankAccount(BankAccount& account, BankAccountWidget& editor);

    Ui_AppraisalCompanyWindow* ui;
    QSqlQueryModel* catalog;
    BankAccountAutoCompleter* bac;
    AppraisalCompany* company;
};
