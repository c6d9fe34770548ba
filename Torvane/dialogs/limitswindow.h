#pragma once

#include <QDialog>

class LimitSectionsModel;
class LimitsModel;
class QPlainTextEdit;
class Ui_LimitsWindow;

// Picks a standard limitation or assumption text by section and inserts it
// into the target editor, followed by an empty line.
class LimitsWindow : public QDialog {
    Q_OBJECT

public:
    // The target is not owned and must outlive the picker.
    LimitsWindow(QPlainTextEdit* dest, QWidget* parent = nullptr);
    ~LimitsWindow() override;

public slots:
    void on_section_currentIndexChanged(int index);
    void on_listView_doubleClicked(const QModelIndex& index);
    void on_buttonInsert_clicked();
    void on_buttonClose_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void insert(const QModelIndex& index);

    Ui_LimitsWindow* ui;
    QPlainTextEdit* dest;
    LimitsModel* model;
    LimitSectionsModel* modelS;
};
