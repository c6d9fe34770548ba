#pragma once

#include <QDialog>

class MainWindow;
class QShowEvent;
class Ui_PropertiesWindow;

// The options dialog: the evaluation settings and the program's folders from
// Config, and the cost approach's own settings page when that plug-in is
// linked. Save and Cancel act on both.
class PropertiesWindow : public QDialog {
    Q_OBJECT

public:
    // Without a parent no settings page of a plug-in is embedded.
    explicit PropertiesWindow(MainWindow* parent = nullptr);
    ~PropertiesWindow() override;

    void fillFields();

    // Cancel, Escape and the close box all come here, so the embedded page
    // drops the user's edits in each case.
    void reject() override;

signals:
    void documentPath_changed();

protected:
    void showEvent(QShowEvent* event) override;
    // Enter in a field of the plug-in's page is Save too, and Escape is
    // Cancel: the page is a dialog of its own, which would keep the keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_buttonSave_clicked();
    void on_buttonCancel_clicked();
    void on_buttonPathDocument_clicked();
    void on_buttonPathEvaluation_clicked();

private:
    Ui_PropertiesWindow* ui;
    QDialog* w;
};
