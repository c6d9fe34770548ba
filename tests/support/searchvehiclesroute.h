#pragma once

#include "multipartform.h"
#include "stubreply.h"

#include <QByteArray>
#include <QList>
#include <QString>

class StubServer;

// The catalogue server's analog search script on the stand-in server. Every
// request is read as a multipart form and recorded with its parts in order;
// the replies are scripted: one from the queue per request, and once the
// queue is used up the fallback (a 500 page unless set otherwise). With the
// queue a test plays a whole job: acceptance, running states, lost replies,
// a final state, failures and faults of the wire.
class SearchVehiclesRoute
{
public:
    static QString path();

    // Adds the route to `server`; this object must outlive the server's use.
    explicit SearchVehiclesRoute(StubServer& server);

    void enqueue(const StubReply& reply);
    void enqueue(const QList<StubReply>& replies);
    void setFallback(const StubReply& reply);
    void clear();

    // The forms received, in order of arrival.
    const QList<MultipartForm>& forms() const;
    // The content types the requests came with.
    const QList<QByteArray>& contentTypes() const;
    // The value of "cmd" of each request, in order.
    QList<QByteArray> commands() const;

    // A reply document: one result element, then what `rest` adds.
    static QByteArray document(int code, int state, int requestId = -1,
                               const QByteArray& msg = {}, const QByteArray& rest = {});
    static StubReply reply(int code, int state, int requestId = -1, const QByteArray& msg = {});
    static StubReply accepted(int requestId);
    static StubReply running(int requestId);
    static StubReply stopped(int requestId);
    // State 3 with a vehicles element and the given vehicle elements.
    static StubReply finished(int total, const QList<QByteArray>& vehicles,
                              int searchResult = 0, const QByteArray& searchMsg = {});
    // A vehicle element with the attributes given as "name=value" pairs.
    static QByteArray vehicle(const QList<QPair<QByteArray, QByteArray>>& attributes);

private:
    QList<StubReply> queue;
    StubReply fallback;
    QList<MultipartForm> received;
    QList<QByteArray> types;
};
