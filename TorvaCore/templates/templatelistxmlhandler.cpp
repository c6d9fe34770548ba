/*
 * Turns the SAX events of the server's templates list into calls on a TemplatesList. The
 * "templates" element sets the list's base address from its baseurl attribute, and the text of
 * each "template" element becomes one entry. Element names are compared ignoring case.
 */
#include "templatelistxmlhandler.h"

#include "templates/templateslist.h"
#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

TemplateListXmlHandler::TemplateListXmlHandler()
    : list(nullptr)
{
}

TemplateListXmlHandler::~TemplateListXmlHandler() = default;

bool TemplateListXmlHandler::startElement(const QString& namespaceURI, const QString& localName,
    const QString& qName, const QXmlAttributes& atts)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    currentText.clear();
    attr = atts;
    if (qName.compare(QLatin1String("templates"), Qt::CaseInsensitive) == 0)
        processBaseDir(atts.value(QStringLiteral("baseurl")));
    else if (qName.compare(QLatin1String("template"), Qt::CaseInsensitive) != 0)
        LOG_DEBUG() << "invalid tag:" << qName;
    return true;
}

bool TemplateListXmlHandler::endElement(
    const QString& namespaceURI, const QString& localName, const QString& qName)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    if (qName.compare(QLatin1String("template"), Qt::CaseInsensitive) == 0)
        processTemplateItem(currentText, attr.value(QStringLiteral("type")));
    return true;
}

bool TemplateListXmlHandler::characters(const QString& ch)
{
    currentText += ch;
    return true;
}

bool TemplateListXmlHandler::fatalError(const QXmlParseException& exception)
{
    LOG_DEBUG() << "line" << exception.lineNumber() << "column" << exception.columnNumber()
                << exception.message();
    // Returning false stops the parse once the position has been logged.
    return false;
}

void TemplateListXmlHandler::setList(TemplatesList& newList)
{
    list = &newList;
}

void TemplateListXmlHandler::processTemplateItem(const QString& name, const QString& type)
{
    Q_UNUSED(type)
    LOG_DEBUG() << "template name=" << name;
    // The entry goes through TemplatesList::append, so each one starts selected.
    L().append(name);
}

void TemplateListXmlHandler::processBaseDir(const QString& url)
{
    L().setBaseDir(url);
}

bool TemplateListXmlHandler::isList() const
{
    return list != nullptr;
}

TemplatesList& TemplateListXmlHandler::L()
{
    // The list must be set with setList before parsing, or the first "templates" or "template"
    // element throws.
    if (!isList())
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return *list;
}

QT_WARNING_POP
