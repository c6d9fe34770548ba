#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QXmlDefaultHandler>

#include <memory>

class SqlTransaction;

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// Reads the known-sites document of the catalogue server and replaces the
// tables analogix_site and analogix_url with it.
//
// The document is read whole before anything is written: the tables are
// replaced, in one transaction, only when the whole document was well-formed
// with the root element "compapproachsite", so a broken or foreign reply
// leaves the previous catalog in place.
class KnownSearchSiteXmlHandler : public QXmlDefaultHandler
{
public:
    KnownSearchSiteXmlHandler();
    ~KnownSearchSiteXmlHandler() override;

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName,
                    const QString& qName) override;
    bool characters(const QString& ch) override;
    bool fatalError(const QXmlParseException& exception) override;

    // A well-formed document whose root element is "compapproachsite".
    bool isComplete() const;

    // Replaces both tables with what the parse read; false, with the tables
    // as they were, when a delete or the commit fails.
    bool update();

    bool prepareUpdate();
    bool doneUpdate();
    void processSite(const QString& site, QStringList& urls);

private:
    struct Site
    {
        QString name;
        QStringList urls;
    };

    int site_id = 0;
    int url_id = 0;
    QString currentText;
    QXmlAttributes attr;
    QSqlDatabase dbh;
    QStringList urls;

    QList<Site> sites;
    QString root;
    bool broken = false;
    std::unique_ptr<SqlTransaction> transaction;
};

QT_WARNING_POP
