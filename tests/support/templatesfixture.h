#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSslConfiguration;
class StubServer;

// The catalogue server's report templates as the stand-in server serves them:
// the XML list at "/cgi-bin/TemplatesList.cgi", whose base address is the
// server's "/templates", and each template at that base, "/" and its name.
class TemplatesFixture {
public:
    static QString listPath();
    static QString basePath();

    // The list as the server writes it, one "template" element per name.
    static QByteArray listXml(const QString& baseUrl, const QStringList& names);
    // Routes the list of these names, with the server's own base address.
    static void addList(StubServer& server, const QStringList& names);
    static void addTemplate(StubServer& server, const QString& name, const QByteArray& body);

    // Sets the client up to download from the stand-in server: per-user
    // folders in test mode, no proxy, the shared test authority's client
    // credentials where the program reads them, and the authority trusted in
    // the default TLS configuration, whose earlier value `previousTls` gets.
    // False, with the reason in `error`, when any of that fails.
    static bool prepareClient(QSslConfiguration& previousTls, QString& error);
};
