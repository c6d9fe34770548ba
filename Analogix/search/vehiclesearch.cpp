/*
 * Drives one vehicle search or page parse at a time through the source V, turning its replies into
 * a staged, polled job. A request starts a job only when none is running. Each done signal from
 * the source moves searchStage from 0 (sent) to 1 (accepted, id known) or 2 (running), and the
 * timer then polls for vehicles, or sends a cancel, until a final state ends the job. endJob stops
 * the timer, clears the running flag and emits one of done_success, done_fail or done_cancel.
 * Progress gives each stage a 30-point base.
 */
#include "vehiclesearch.h"

#include <TorvaLog/logger.h>

namespace {

// Failed replies with code -1 are retried up to this many times, and only while the job is in
// stage 2.
const int maxRepeats = 100;

} // namespace

// -1 marks no stage, no request id and no error count until beginJob sets them.
VehicleSearch::VehicleSearch(QObject* parent)
    : QObject(parent)
    , searchStage(-1)
    , searchReq(-1)
    , searchErr(-1)
    , doSearchCancel(false)
    , jobRunning(false)
{
    connect(&V, &VehicleSearchSource::done, this, &VehicleSearch::then_done);
    connect(&V, &VehicleSearchSource::progress, this, &VehicleSearch::then_progress);
    connect(&V, &VehicleSearchSource::upload, this, &VehicleSearch::then_upload);
    connect(&searchTimer, &QTimer::timeout, this, &VehicleSearch::then_timer);
    // Polls every 3 seconds unless setPollInterval changes it.
    searchTimer.setInterval(3000);
}

// A job is refused while another one runs: the running job would lose its
// replies and its end signal to the new one.
bool VehicleSearch::beginJob()
{
    // Also refused while the source itself is still loading, even when no job is flagged.
    if (jobRunning || V.isLoading()) {
        LOG_DEBUG() << "search job refused: a job is running, stage=" << searchStage;
        return false;
    }
    jobRunning = true;
    searchStage = 0;
    searchReq = -1;
    searchErr = 0;
    doSearchCancel = false;
    return true;
}

void VehicleSearch::endJob(void (VehicleSearch::*signal)())
{
    searchTimer.stop();
    jobRunning = false;
    // The running flag is cleared before the signal, so a slot connected to it may start a new job
    // at once.
    emit(this->*signal)();
}

void VehicleSearch::reqSearch(int vehicleType, bool forceLoad, QString& brand, QString& model,
                              QString& region, int yearFrom, int yearTo)
{
    // A refused request sends nothing and emits nothing.
    if (beginJob())
        V.reqSearch(vehicleType, forceLoad, brand, model, region, yearFrom, yearTo);
}

void VehicleSearch::reqParse(QString& url, QString& html)
{
    if (beginJob())
        V.reqParse(url, html);
}

void VehicleSearch::reqCancel()
{
    // Cancelling only sets a flag; the next poll sends the cancel instead of asking for vehicles,
    // and the job ends when state 5 comes back.
    doSearchCancel = true;
}

bool VehicleSearch::isLoading() const
{
    return V.isLoading();
}

bool VehicleSearch::isCanceling() const
{
    return doSearchCancel;
}

bool VehicleSearch::isRunning() const
{
    return jobRunning;
}

int VehicleSearch::respCode() const
{
    return V.responseCode();
}

QString VehicleSearch::respMessage() const
{
    return V.responseMessage();
}

int VehicleSearch::respSearchCode() const
{
    return V.responseSearchCode();
}

QString VehicleSearch::respSearchMessage() const
{
    return V.responseSearchMessage();
}

int VehicleSearch::respTotalFoundVehicles() const
{
    return V.responseTotalFoundVehicles();
}

int VehicleSearch::respInListVehicles() const
{
    return V.responseInListVehicles();
}

bool VehicleSearch::respAppend(AnalogTable& tbl)
{
    return V.responseAppend(tbl);
}

void VehicleSearch::setPollInterval(int msecs)
{
    searchTimer.setInterval(msecs);
}

void VehicleSearch::then_upload(int persent)
{
    // Upload progress counts only in stage 0; integer division maps 0 to 100 percent onto 0 to 3.
    if (searchStage == 0)
        emit progress(persent / 30);
}

void VehicleSearch::then_progress(int persent)
{
    LOG_DEBUG() << "progress: stage=" << searchStage << "percent=" << persent;
    // Stage 2 at 60 percent gives 2 * 30 + 60 / 30 = 62; integer division keeps each stage within
    // 0 to 3 points above its base.
    emit progress(searchStage * 30 + persent / 30);
}

void VehicleSearch::then_done()
{
    const int code = V.responseCode();
    LOG_DEBUG() << "search: code=" << code;
    // Without this check, a reply arriving after the job ended would emit a second end signal.
    if (!jobRunning) {
        LOG_DEBUG() << "search: reply without a running job ignored";
        return;
    }
    if (code == -1) {
        // The count before the increment is compared, so in stage 2 failures 1 to 100 retry and
        // the 101st ends the job; outside stage 2 the first failure ends it.
        const int before = searchErr++;
        if (before < maxRepeats && searchStage == 2) {
            LOG_DEBUG() << "Repeat cnt=" << searchErr;
            searchTimer.start();
            return;
        }
        LOG_DEBUG() << "Final error, cnt=" << searchErr << ", stage=" << searchStage;
        LOG_DEBUG() << "search: errmsg=" << V.responseMessage();
        endJob(&VehicleSearch::done_fail);
        return;
    }
    // Any other non-zero code fails the job at once, with no retry.
    if (code != 0) {
        LOG_DEBUG() << "search: errmsg=" << V.responseMessage();
        endJob(&VehicleSearch::done_fail);
        return;
    }
    switch (V.responseSearchState()) {
    // State 1: the server accepted the request and gave an id to poll with.
    case 1:
        LOG_DEBUG() << "search: req=" << V.responseRequestId();
        searchStage = 1;
        searchReq = V.responseRequestId();
        searchTimer.start();
        // start is emitted only on acceptance, not when state 2 arrives first.
        emit start();
        return;
    case 2:
        // A running job that was never accepted names itself here, or it
        // cannot be polled at all.
        if (searchReq == -1) {
            if (V.responseRequestId() == -1) {
                LOG_DEBUG() << "search: running without request_id";
                endJob(&VehicleSearch::done_fail);
                return;
            }
            searchReq = V.responseRequestId();
        }
        searchStage = 2;
        searchTimer.start();
        return;
    // State 3 is the finished search; its results stay in V for the resp getters and respAppend.
    case 3:
        searchStage = 3;
        searchReq = -1;
        LOG_DEBUG() << "search result: total=" << V.responseTotalFoundVehicles()
                    << "inlist=" << V.responseInListVehicles()
                    << "searchCode=" << V.responseSearchCode();
        endJob(&VehicleSearch::done_success);
        return;
    // State 5 is the answer to a cancel.
    case 5:
        searchStage = 3;
        searchReq = -1;
        endJob(&VehicleSearch::done_cancel);
        return;
    // Any state other than 1, 2, 3 or 5 fails the job.
    default:
        searchStage = 3;
        searchReq = -1;
        endJob(&VehicleSearch::done_fail);
        return;
    }
}

void VehicleSearch::then_timer()
{
    // The timer fires once per reply: it is stopped here and restarted only by the next reply in
    // stage 1 or 2, or by a retry.
    searchTimer.stop();
    if (searchReq == -1 || (searchStage != 1 && searchStage != 2)) {
        LOG_DEBUG() << "Try to search result polling w/o request_id";
        // Nothing can be polled, so nothing would ever end the job.
        if (jobRunning)
            endJob(&VehicleSearch::done_fail);
        return;
    }
    LOG_DEBUG() << "Search result polling, req_id=" << searchReq;
    // Cancel and poll both use the stored request id, and either reply comes back through
    // then_done.
    if (doSearchCancel)
        V.reqCancel(searchReq);
    else
        V.reqVehicles(searchReq);
}
