/*
 * A SAX handler that keeps, for each Relationship element whose Type contains
 * "relationships/image", its Target mapped to its Id; a Target listed twice keeps the later Id,
 * and other elements and all text are ignored.
 */
#include "docxrelshandler.h"

#include <TorvaLog/logger.h>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

DocxRelsHandler::DocxRelsHandler() = default;

DocxRelsHandler::~DocxRelsHandler() = default;

bool DocxRelsHandler::startElement(const QString& namespaceURI, const QString& localName,
    const QString& qName, const QXmlAttributes& atts)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    if (qName == QLatin1String("Relationship")
        && atts.value(QStringLiteral("Type")).contains(QLatin1String("relationships/image")))
        rels.insert(atts.value(QStringLiteral("Target")), atts.value(QStringLiteral("Id")));
    return true;
}

bool DocxRelsHandler::endElement(
    const QString& namespaceURI, const QString& localName, const QString& qName)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    Q_UNUSED(qName)
    return true;
}

bool DocxRelsHandler::characters(const QString& ch)
{
    Q_UNUSED(ch)
    return true;
}

bool DocxRelsHandler::fatalError(const QXmlParseException& exception)
{
    LOG_DEBUG() << "line" << exception.lineNumber() << exception.message();
    return true;
}

// Assigns into rid and returns it; a target it does not hold gives an empty string.
QString& DocxRelsHandler::getRID(const QString& target, QString& rid) const
{
    return rid = rels.value(target);
}

void DocxRelsHandler::clear()
{
    rels.clear();
}

QT_WARNING_POP
