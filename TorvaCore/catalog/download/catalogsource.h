#pragma once

#include "kelmorac_export.h"

#include <QObject>
#include <QString>

// A catalog that is downloaded from a remote endpoint and imported into the
// catalog database. Drivers call startLoad and follow the signals: progress
// while it runs, failure when it failed, and done after every download.
class KELMORAC_EXPORT CatalogSource : public QObject {
    Q_OBJECT

public:
    explicit CatalogSource(QObject* parent = nullptr);

    virtual void startLoad() = 0;
    virtual bool isLoaded() = 0;
    virtual bool isLoading() = 0;
    virtual bool isUpdateAtStartup() = 0;
    virtual QString getTitle() = 0;
    virtual QString getIdent() = 0;

    // Records now as the time of this source's last successful download.
    void fixateLastUpdate();

signals:
    void progress(int percent);
    void done();
    void failure(QString description);
};
