#pragma once

#include "catalog/download/catalogsource.h"

#include <QMetaObject>
#include <QStringList>

// A source that finishes when the test says so, or on its own when it is
// started: progress 40, a failure if asked for, done.
class FakeSource : public CatalogSource {
    Q_OBJECT

public:
    FakeSource(const QString& title, bool atStartup, QStringList& log)
        : title(title)
        , atStartup(atStartup)
        , log(log)
    {
    }

    bool fails = false;
    bool waits = false;

    void startLoad() override
    {
        log << QStringLiteral("start ") + title;
        if (!waits)
            QMetaObject::invokeMethod(this, &FakeSource::finish, Qt::QueuedConnection);
    }
    void finish()
    {
        emit progress(40);
        if (fails)
            emit failure(QStringLiteral("Справочник \"%1\" не загружен").arg(title));
        emit progress(100);
        emit done();
    }
    bool isLoaded() override { return false; }
    bool isLoading() override { return false; }
    bool isUpdateAtStartup() override { return atStartup; }
    QString getTitle() override { return title; }
    QString getIdent() override { return title; }

private:
    QString title;
    bool atStartup;
    QStringList& log;
};
