#pragma once

#include "kelmorac_export.h"

#include <QtGlobal>

class QByteArray;
class QIODevice;
class QXmlDefaultHandler;

// Qt's SAX reader over one whole document, with one handler as both its
// content and its error handler. The SAX classes are deprecated in Qt 5.15;
// their use is kept in this one place.
class KELMORAC_EXPORT SaxReader
{
public:
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    // True when the document was read to its end without an error.
    static bool parse(QIODevice& in, QXmlDefaultHandler& handler);
    static bool parse(const QByteArray& data, QXmlDefaultHandler& handler);
    QT_WARNING_POP
};
