#pragma once

#include <QDialog>
#include <QString>

class CatalogUpdater;
class Ui_StartWindow;

// The greeting over the main window: the recently loaded evaluations as
// links, the catalog check and update, and at program start the disclaimer.
// Start-up mode differs from the menu mode in two points only: the
// disclaimer may appear, and Close starts the start-up catalog update.
class StartWindow : public QDialog {
    Q_OBJECT

public:
    StartWindow(CatalogUpdater& updater, QWidget* parent, bool isStartup);
    ~StartWindow() override;

signals:
    void fileToLoad_selected(QString fileName);

public:
    // Connected to every recent entry by hand; not a slot, so the form finds
    // no object of that name to connect it to.
    void on_lastLoadedFiles_linkActivated(const QString& link);

public slots:
    void on_buttonCheck_clicked();
    void on_buttonUpdate_clicked();
    void on_buttonClose_clicked();
    void on_buttonAccept_clicked();

private:
    void fillLastLoadedFiles();
    void showWarningFirst();

    bool isStartup;
    bool isUpdatePressed;
    CatalogUpdater& catalogUpdater;
    Ui_StartWindow* ui;
    QWidget* activepage;
};
