/*
 * Plays the analog-search endpoint for tests. The handler added in the constructor records each
 * request's Content-Type and parsed form, then answers with the next queued reply, or with the
 * fallback once the queue is empty. The builders write result documents whose states are the ones
 * tests script: 1 accepted, 2 running, 3 finished, 5 stopped. clear() resets recording, queue and
 * fallback without adding the route again.
 */
#include "searchvehiclesroute.h"

#include "stubserver.h"

namespace {

QByteArray escaped(const QByteArray& value)
{
    // Escaping keeps quotes and ampersands legal inside an attribute.
    return QString::fromUtf8(value).toHtmlEscaped().toUtf8();
}

} // namespace

QString SearchVehiclesRoute::path()
{
    return QStringLiteral("/cgi-bin/SearchVehicles.cgi");
}

SearchVehiclesRoute::SearchVehiclesRoute(StubServer& server)
    : fallback(StubReply::serverError())
{
    server.addRoute(path(), [this](const StubRequest& request) {
        const QByteArray type = request.header("Content-Type");
        types.append(type);
        // A body that is not a well-formed form is still recorded, with valid false, so a test can
        // inspect the bad request.
        received.append(MultipartForm::parse(type, request.body));
        // takeFirst consumes the reply, so each queued reply answers exactly one request.
        return queue.isEmpty() ? fallback : queue.takeFirst();
    });
}

void SearchVehiclesRoute::enqueue(const StubReply& reply)
{
    queue.append(reply);
}

void SearchVehiclesRoute::enqueue(const QList<StubReply>& replies)
{
    queue.append(replies);
}

void SearchVehiclesRoute::setFallback(const StubReply& reply)
{
    fallback = reply;
}

void SearchVehiclesRoute::clear()
{
    queue.clear();
    fallback = StubReply::serverError();
    received.clear();
    types.clear();
}

const QList<MultipartForm>& SearchVehiclesRoute::forms() const
{
    return received;
}

const QList<QByteArray>& SearchVehiclesRoute::contentTypes() const
{
    return types;
}

QList<QByteArray> SearchVehiclesRoute::commands() const
{
    QList<QByteArray> result;
    for (const MultipartForm& form : received)
        result << form.value("cmd");
    return result;
}

QByteArray SearchVehiclesRoute::document(int code, int state, int requestId,
                                         const QByteArray& msg, const QByteArray& rest)
{
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<search><result code=\""
        + QByteArray::number(code) + "\" state=\"" + QByteArray::number(state) + '"';
    // -1 leaves request_id out, as finished() does; document(0, 2, 7) gives <result code="0"
    // state="2" request_id="7"/>.
    if (requestId != -1)
        doc += " request_id=\"" + QByteArray::number(requestId) + '"';
    if (!msg.isEmpty())
        doc += " msg=\"" + escaped(msg) + '"';
    // `rest` is inserted raw, after the result element and inside search, so it must already be
    // well-formed XML.
    return doc + "/>" + rest + "</search>\n";
}

StubReply SearchVehiclesRoute::reply(int code, int state, int requestId, const QByteArray& msg)
{
    return StubReply::xml(document(code, state, requestId, msg));
}

StubReply SearchVehiclesRoute::accepted(int requestId)
{
    return reply(0, 1, requestId);
}

StubReply SearchVehiclesRoute::running(int requestId)
{
    return reply(0, 2, requestId);
}

StubReply SearchVehiclesRoute::stopped(int requestId)
{
    return reply(0, 5, requestId);
}

StubReply SearchVehiclesRoute::finished(int total, const QList<QByteArray>& vehicles,
                                        int searchResult, const QByteArray& searchMsg)
{
    QByteArray rest = "<vehicles total=\"" + QByteArray::number(total) + "\" searchresult=\""
        + QByteArray::number(searchResult) + "\" searchmsg=\"" + escaped(searchMsg) + "\">";
    for (const QByteArray& v : vehicles)
        rest += v;
    rest += "</vehicles>";
    return StubReply::xml(document(0, 3, -1, {}, rest));
}

QByteArray SearchVehiclesRoute::vehicle(const QList<QPair<QByteArray, QByteArray>>& attributes)
{
    QByteArray element = "<vehicle";
    for (const auto& a : attributes)
        element += ' ' + a.first + "=\"" + escaped(a.second) + '"';
    return element + "/>";
}
