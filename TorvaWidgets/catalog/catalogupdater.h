#pragma once

#include "kelmoraw_export.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CatalogSource;
class QLabel;
class QProgressBar;
class QPushButton;

// Runs registered catalog sources one after another, the newest registered
// first, shows the running one's progress, warns of each failure and emits
// update_done() when a run is over. Neither the sources nor the displays are
// owned; the displays are guarded, so a run may outlive the window that holds
// them.
class KELMORAW_EXPORT CatalogUpdater : public QObject {
    Q_OBJECT

public:
    explicit CatalogUpdater(QObject* parent = nullptr);

    // Puts the source at the front of the run order; always true.
    bool addCatalogSource(CatalogSource* source);
    // Forgets the sources; none is deleted or disconnected.
    void clear();

    void useProgressBar(QProgressBar* progressBar);
    void useLabel(QLabel* label);
    void useButton(QPushButton* updateButton);

    // Tells the user how many catalogs can be updated; fetches nothing.
    void startCheckingUpdateNeeds();
    // Runs every source, or at start-up only those that ask for it.
    void startUpdates(bool atStartup);

signals:
    void update_done();

public slots:
    void on_catalog_progress(int pst);
    void on_catalogUpdate_done();
    void on_catalogCheck_done();
    void on_catalog_failure(QString description);

private:
    bool calcNextIndex();
    void startUpdate(int idx);

    CatalogSource* current;
    int current_idx;
    bool atStartup;
    QList<CatalogSource*> cs;
    QPointer<QProgressBar> bar;
    QPointer<QLabel> panel;
    QPointer<QPushButton> button;
};
