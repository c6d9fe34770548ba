/*
 * Runs Qt's SAX reader over a device or an in-memory byte array, with one handler receiving both
 * the content and the errors.
 */
#include "saxreader.h"

#include <QByteArray>
#include <QIODevice>

// Deprecation warnings stay silenced from the SAX includes through their last use.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

namespace {

bool run(QXmlInputSource& source, QXmlDefaultHandler& handler)
{
    QXmlSimpleReader reader;
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    return reader.parse(&source);
}

} // namespace

bool SaxReader::parse(QIODevice& in, QXmlDefaultHandler& handler)
{
    QXmlInputSource source(&in);
    return run(source, handler);
}

bool SaxReader::parse(const QByteArray& data, QXmlDefaultHandler& handler)
{
    QXmlInputSource source;
    source.setData(data);
    return run(source, handler);
}
QT_WARNING_POP
