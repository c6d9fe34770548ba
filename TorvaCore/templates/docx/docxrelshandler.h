#pragma once

#include "kelmorac_export.h"

#include <QMap>
#include <QString>
// Qt 5.15 marks its SAX classes deprecated; the package parts are read with
// them all the same.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

// Reads the image relationships of a DOCX main document part: which
// relationship id refers to which media entry.
class KELMORAC_EXPORT DocxRelsHandler : public QXmlDefaultHandler {
public:
    DocxRelsHandler();
    ~DocxRelsHandler() override;

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& atts) override;
    bool endElement(
        const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& ch) override;
    bool fatalError(const QXmlParseException& exception) override;

    // The id recorded for the target, or an empty text.
    QString& getRID(const QString& target, QString& rid) const;
    void clear();

private:
    // Target to Id.
    QMap<QString, QString> rels;
};
QT_WARNING_POP
