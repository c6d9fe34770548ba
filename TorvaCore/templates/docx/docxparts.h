#pragma once

#include "kelmorac_export.h"

#include <QByteArray>
#include <QString>

// Text operations on the XML parts of a DOCX package that the DOCX converter
// needs beside the tag language: finding drawings and the picture each one
// embeds, the characters a value may bring into a part, the relationship element of a new image part, and the content type
// of the JPEG parts it adds.
class KELMORAC_EXPORT DocxParts {
public:
    struct Drawing {
        int start = -1; // the "<" of "<w:drawing"
        int end = -1; // just past its balancing "</w:drawing>"
        int embedPos = -1; // the r:embed value of its picture, -1 when it has none
        int embedLength = 0;
        QString rid; // that value; empty for charts, shapes and text boxes
    };

    // The first w:drawing element that starts at or after `from`. Its picture
    // is the first a:blip with an r:embed attribute that is its own, not one
    // of a drawing nested inside it (a picture in a text box). False when no
    // drawing starts there or its end tag is missing.
    static bool findDrawing(const QString& text, int from, Drawing& drawing);

    // `text` with only the characters XML 1.0 allows: a vertical tab or a form
    // feed (a manual line break or page break pasted from a word processor)
    // becomes a blank; the other control characters, U+FFFE, U+FFFF and
    // surrogates without their pair are dropped.
    static QString& toXmlChars(QString& text);

    // The relationship element for a new image part of the main document.
    static QString imageRelationship(const QString& id, const QString& target);

    // The content types part with a Default for the extension "jpg" inserted
    // before its closing tag, unless it declares one already (extensions
    // compare without regard to case) or has no closing tag; otherwise the
    // bytes come back unchanged.
    static QByteArray withJpgDefault(const QByteArray& contentTypes);
};
