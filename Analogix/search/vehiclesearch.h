#pragma once

#include "vehiclesearchsource.h"

#include <QObject>
#include <QString>
#include <QTimer>

class AnalogTable;

// Runs one analog-search job at a time from its first request ("search" or
// "parse") to exactly one of done_success, done_cancel or done_fail: the
// accepted job is polled 3 seconds after each handled reply, with "cancel"
// in place of "vehicles" once the user asked to stop, and lost replies are
// repeated while the job runs, up to 100 times.
class VehicleSearch : public QObject
{
    Q_OBJECT

public:
    explicit VehicleSearch(QObject* parent = nullptr);

    void reqSearch(int vehicleType, bool forceLoad, QString& brand, QString& model,
                   QString& region, int yearFrom, int yearTo);
    void reqParse(QString& url, QString& html);
    void reqCancel();

    bool isLoading() const;
    bool isCanceling() const;
    // Whether a job has started and not ended yet.
    bool isRunning() const;

    int respCode() const;
    QString respMessage() const;
    int respSearchCode() const;
    QString respSearchMessage() const;
    int respTotalFoundVehicles() const;
    int respInListVehicles() const;
    bool respAppend(AnalogTable& tbl);

    // The wait between a handled reply and the next poll; 3000 ms.
    void setPollInterval(int msecs);

signals:
    void start();
    void progress(int persent);
    void done_success();
    void done_cancel();
    void done_fail();

private slots:
    void then_upload(int persent);
    void then_progress(int persent);
    void then_done();
    void then_timer();

private:
    bool beginJob();
    void endJob(void (VehicleSearch::*signal)());

    VehicleSearchSource V;
    int searchStage;
    int searchReq;
    int searchErr;
    bool doSearchCancel;
    bool jobRunning;
    QTimer searchTimer;
};
