/*
 * Collects identdoc elements from a SAX parse into id and name pairs, then writes them to
 * peopleidentdoc in one transaction. The parse only fills kinds, root and broken, and merge must
 * be called afterwards, once isComplete holds. The merge resets loaded, passes every pair to the
 * identDocs table and finally clears the server id of rows left unmarked.
 */
#include "peoplexmlhandler.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

#include <QSqlQuery>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

bool PeopleXmlHandler::startElement(
    const QString&, const QString&, const QString& qName, const QXmlAttributes& atts)
{
    // Only the first element, the document root, is recorded, and isComplete compares it.
    if (root.isNull())
        root = qName.toLower();
    // attr and currentText belong to the most recently opened element, so endElement reads them
    // correctly only for elements without children, such as identdoc.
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
    // A missing id attribute converts to 0.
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
    // Marks the document unusable, so isComplete stays false whatever the parser returns
    // afterwards.
    broken = true;
    return true;
}

bool PeopleXmlHandler::isComplete() const
{
    return !broken && root == QLatin1String("people");
}

bool PeopleXmlHandler::merge()
{
    dbh = SQLStorage::getInstance().getCatalogDatabase();
    SqlTransaction transaction(dbh);
    if (!transaction.isActive() || !prepareUpdate())
        return false;
    // A failed begin is raised as an exception, so it ends in the same logged abort as any other
    // throw.
    const bool readable = identDocs.begin(dbh);
    try {
        if (!readable)
            throw TorvaException(QStringLiteral(__FILE__), __LINE__);
        for (QPair<int, QString>& kind : kinds) {
            if (!processIdentDoc(kind.first, kind.second))
                return false;
        }
    } catch (const TorvaException& e) {
        LOG_WARNING() << "identity-document merge aborted at" << e.module() << e.line();
        return false;
    }
    return doneUpdate() && transaction.commit();
}

bool PeopleXmlHandler::prepareUpdate()
{
    QSqlQuery reset(dbh);
    return SqlTransaction::exec(
        reset, QStringLiteral("update peopleidentdoc set loaded=0 where loaded=1"));
}

bool PeopleXmlHandler::doneUpdate()
{
    QSqlQuery clear(dbh);
    return SqlTransaction::exec(
        clear, QStringLiteral("update peopleidentdoc set ident_gid=NULL where loaded<>1"));
}

bool PeopleXmlHandler::processIdentDoc(int id, const QString& name)
{
    return identDocs.merge(id, name);
}

QT_WARNING_POP
