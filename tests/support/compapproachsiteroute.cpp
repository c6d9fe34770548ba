/*
 * Serves one reply at the known-sites path of a StubServer and counts requests. The handler
 * captures `this`, so a later setReply or setSites changes what the next request gets. It starts
 * with a document that lists no sites.
 */
#include "compapproachsiteroute.h"

#include "stubserver.h"

QString CompApproachSiteRoute::path()
{
    return QStringLiteral("/cgi-bin/CompApproachSite.cgi");
}

CompApproachSiteRoute::CompApproachSiteRoute(StubServer& server)
    : current(StubReply::xml(document({})))
{
    server.addRoute(path(), [this](const StubRequest&) {
        ++count;
        return current;
    });
}

void CompApproachSiteRoute::setReply(const StubReply& reply)
{
    current = reply;
}

void CompApproachSiteRoute::setSites(const QList<Site>& sites)
{
    current = StubReply::xml(document(sites));
}

int CompApproachSiteRoute::requestCount() const
{
    return count;
}

QByteArray CompApproachSiteRoute::document(const QList<Site>& sites)
{
    // Base URLs and patterns are HTML-escaped, so an ampersand or a quote keeps the XML well
    // formed.
    QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<compapproachsite>\n");
    for (const Site& site : sites) {
        doc += QStringLiteral("<site baseurl=\"%1\">").arg(site.first.toHtmlEscaped());
        for (const QString& pattern : site.second)
            doc += QStringLiteral("<url>%1</url>").arg(pattern.toHtmlEscaped());
        doc += QStringLiteral("</site>\n");
    }
    doc += QStringLiteral("</compapproachsite>\n");
    return doc.toUtf8();
}
