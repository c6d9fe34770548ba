#include "peoplexmlhandler.h"

#include "catalog/sqlstorage.h"
#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QSqlQuery>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

bool PeopleXmlHandler::startElement(
    const QString&, const QString&, const QString& qName, const QXmlAttributes& atts)
{
    if (root.isNull())
        root = qName.toLower();
    attr = atts;
    currentText.clear();
    return true;
}

bool PeopleXmlHandler::characters(const QString& ch)
{
    currentText += ch;
    return true;
}

bool PeopleXmlHandler::endElement(const QString&, const QString&, const QString& qName)
{
    const QString tag = qName.toLower();
    if (tag == QLatin1String("people"))
        return true;
    if (tag == QLatin1String("identdoc"))
        kinds.append({ attr.value(QStringLiteral("id")).toInt(), currentText });
    else
        LOG_DEBUG() << "invalid tag:" << qName;
    return true;
}

bool PeopleXmlHandler::fatalError(const QXmlParseException& exception)
{
    LOG_DEBUG() << "identity-document catalog is not well-formed at line" << exception.lineNumber()
                << "column" << exception.columnNumber() << exception.message();
    broken = true;
    return true;
}

bool PeopleXmlHandler::isComplete() const
{
    return !broken && root == QLatin1String("people");
}

bool PeopleXmlHandler::merge()
{
    if (!prepareUpdate())
        return false;
    const bool readable = identDocs.begin(dbh);
    try {
        if (!readable)
            throw TorvaException(QStringLiteral(__FILE__), __LINE__);
        for (QPair<int, QString>& kind : kinds)
            processIdentDoc(kind.first, kind.second);
    } catch (const TorvaException& e) {
        LOG_DEBUG() << "identity-document merge aborted at" << e.module() << e.line();
        dbh.rollback();
        return false;
    } catch (...) {
        dbh.rollback();
        throw;
    }
    return doneUpdate();
}

bool PeopleXmlHandler::prepareUpdate()
{
    dbh = SQLStorage::getInstance().getCatalogDatabase();
    if (!dbh.transaction()) {
        LOG_DEBUG() << "unable to begin a transaction" << dbh.lastError().text();
        return false;
    }
    QSqlQuery reset(dbh);
    if (!reset.exec(QStringLiteral("update peopleidentdoc set loaded=0 where loaded=1")))
        LOG_DEBUG() << reset.lastQuery() << reset.lastError().text();
    return true;
}

bool PeopleXmlHandler::doneUpdate()
{
    QSqlQuery clear(dbh);
    if (!clear.exec(QStringLiteral("update peopleidentdoc set ident_gid=NULL where loaded<>1")))
        LOG_DEBUG() << clear.lastQuery() << clear.lastError().text();
    if (dbh.commit())
        return true;
    LOG_DEBUG() << "commit failed" << dbh.lastError().text();
    dbh.rollback();
    return false;
}

void PeopleXmlHandler::processIdentDoc(int id, QString& name)
{
    identDocs.merge(id, name);
}

QT_WARNING_POP
