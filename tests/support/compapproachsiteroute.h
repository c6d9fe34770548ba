#pragma once

#include "stubreply.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class StubServer;

// The catalogue server's known-sites script on the stand-in server: it
// answers every GET with the reply last set, a known-sites document or a
// fault.
class CompApproachSiteRoute
{
public:
    using Site = QPair<QString, QStringList>; // base URL, address patterns

    static QString path();

    // Adds the route to `server`; this object must outlive the server's use.
    explicit CompApproachSiteRoute(StubServer& server);

    void setReply(const StubReply& reply);
    void setSites(const QList<Site>& sites);
    int requestCount() const;

    // A known-sites document listing the sites in order.
    static QByteArray document(const QList<Site>& sites);

private:
    StubReply current;
    int count = 0;
};
