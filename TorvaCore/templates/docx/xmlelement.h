#pragma once

#include "kelmorac_export.h"

#include <QString>

// Where an element of an XML text ends, found by counting the start and end
// tags of its name, so that an element of the same name nested inside it (a
// table in a table cell, a paragraph in a text box) does not end it early.
class KELMORAC_EXPORT XmlElement {
public:
    // `start` is the position of the element's "<". Returns the position just
    // past its end tag (past "/>" for an empty-element tag), or -1 when the
    // text holds no start tag there or no balancing end tag.
    static int end(const QString& text, int start);

    // The element name of the start tag at `start` ("w:tr" for "<w:tr>"); empty
    // when no start tag stands there.
    static QString nameAt(const QString& text, int start);
};
