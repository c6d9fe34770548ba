#include "templatesfixture.h"

#include "stubserver.h"
#include "testca.h"

#include <QDir>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QStandardPaths>

QString TemplatesFixture::listPath()
{
    return QStringLiteral("/cgi-bin/TemplatesList.cgi");
}

QString TemplatesFixture::basePath()
{
    return QStringLiteral("/templates");
}

QByteArray TemplatesFixture::listXml(const QString& baseUrl, const QStringList& names)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<templates baseurl=\"%1\">\n")
                      .arg(baseUrl.toHtmlEscaped());
    for (const QString& name : names) {
        const QString type = name.section(QLatin1Char('.'), -1).toLower();
        xml += QStringLiteral("  <template type=\"%1\">%2</template>\n")
                   .arg(type.toHtmlEscaped(), name.toHtmlEscaped());
    }
    xml += QStringLiteral("</templates>\n");
    return xml.toUtf8();
}

void TemplatesFixture::addList(StubServer& server, const QStringList& names)
{
    server.addRoute(listPath(), StubReply::xml(listXml(server.url(basePath()).toString(), names)));
}

void TemplatesFixture::addTemplate(StubServer& server, const QString& name, const QByteArray& body)
{
    server.addRoute(
        basePath() + QLatin1Char('/') + name, StubReply::ok(body, "application/octet-stream"));
}

bool TemplatesFixture::prepareClient(QSslConfiguration& previousTls, QString& error)
{
    QStandardPaths::setTestModeEnabled(true);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir().mkpath(dataDir)) {
        error = QStringLiteral("cannot create ") + dataDir;
        return false;
    }
    const TestCa& ca = TestCa::shared(&error);
    if (!ca.isValid() || !ca.writeClientCredentials(dataDir + "/Kelmora.crt", &error))
        return false;
    previousTls = ca.trustInDefaultConfiguration();
    return true;
}
