#pragma once

#include "kelmorac_export.h"

#include <QString>
// Qt 5.15 marks its SAX classes deprecated; the server's lists are read with
// them all the same.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

class TemplatesList;

// Reads the catalogue server's templates list into a TemplatesList: the base
// address from "templates", one entry per "template".
class KELMORAC_EXPORT TemplateListXmlHandler : public QXmlDefaultHandler {
public:
    TemplateListXmlHandler();
    ~TemplateListXmlHandler() override;

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& atts) override;
    bool endElement(
        const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& ch) override;
    bool fatalError(const QXmlParseException& exception) override;

    void setList(TemplatesList& newList);

protected:
    void processTemplateItem(const QString& name, const QString& type);
    void processBaseDir(const QString& url);
    bool isList() const;
    // Throws TorvaException when no list is set.
    TemplatesList& L();

private:
    QString currentText;
    QXmlAttributes attr;
    TemplatesList* list;
};
QT_WARNING_POP
