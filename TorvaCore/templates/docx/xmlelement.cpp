/*
 * Finds where an XML element ends in raw text by scanning forward from its start tag and counting
 * the start and end tags of the same name. Comments, CDATA sections, quoted attribute values and
 * stray "<" characters are stepped over. nameAt reads the name that end() counts, and tagEnd finds
 * where each tag closes and whether it is an empty-element tag.
 */
#include "xmlelement.h"

namespace {

// A name stops at whitespace, ">" or "/", so "<w:p/>" and "<w:p attr" both give "w:p".
bool isNameEnd(QChar c)
{
    return c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('/');
}

// The position past the ">" of the tag that begins at `lt`; -1 when unclosed.
// Attribute values may hold ">", so quoted text is skipped.
int tagEnd(const QString& text, int lt, bool* empty)
{
    QChar quote;
    for (int i = lt + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            *empty = text[i - 1] == QLatin1Char('/');
            return i + 1;
        }
    }
    return -1;
}

} // namespace

QString XmlElement::nameAt(const QString& text, int start)
{
    if (start < 0 || start >= text.size() || text[start] != QLatin1Char('<'))
        return QString();
    int i = start + 1;
    while (i < text.size() && !isNameEnd(text[i]))
        ++i;
    // Empty when nothing but a name end follows "<", or when the name runs to the end of the text.
    // The "</" of an end tag therefore gives empty.
    if (i == start + 1 || i == text.size())
        return QString();
    const QChar first = text[start + 1];
    // Comments, CDATA sections, declarations and processing instructions are not elements.
    if (first == QLatin1Char('!') || first == QLatin1Char('?'))
        return QString();
    return text.mid(start + 1, i - start - 1);
}

int XmlElement::end(const QString& text, int start)
{
    const QString name = nameAt(text, start);
    if (name.isEmpty())
        return -1;
    const QString open = QLatin1Char('<') + name;
    const QString close = QStringLiteral("</") + name;

    bool empty = false;
    int pos = tagEnd(text, start, &empty);
    if (pos < 0)
        return -1;
    if (empty)
        return pos;
    // Worked example: for "<w:p><w:p>x</w:p></w:p>" the first tag ends at 5 with depth 1. The
    // inner start tag raises the depth to 2, the first end tag lowers it to 1 and the second to 0,
    // so 23, the text's length, is returned.
    int depth = 1;
    while (pos < text.size()) {
        const int lt = text.indexOf(QLatin1Char('<'), pos);
        if (lt < 0)
            return -1;
        const QChar first = lt + 1 < text.size() ? text[lt + 1] : QChar();
        if (!first.isLetter() && first != QLatin1Char('_') && first != QLatin1Char('/')
            && first != QLatin1Char('!') && first != QLatin1Char('?')) {
            // Not markup: a "<" in the text of a plain-text template.
            pos = lt + 1;
            continue;
        }
        if (text.midRef(lt, 4) == QLatin1String("<!--")) {
            const int commentEnd = text.indexOf(QLatin1String("-->"), lt + 4);
            if (commentEnd < 0)
                return -1;
            pos = commentEnd + 3;
            continue;
        }
        if (text.midRef(lt, 9) == QLatin1String("<![CDATA[")) {
            const int cdataEnd = text.indexOf(QLatin1String("]]>"), lt + 9);
            if (cdataEnd < 0)
                return -1;
            pos = cdataEnd + 3;
            continue;
        }
        // The character after the name must end it, so counting "w:p" ignores "<w:pPr>". An
        // empty-element tag of the same name raises no depth.
        const bool isOpen = text.midRef(lt, open.size()) == open && lt + open.size() < text.size()
            && isNameEnd(text[lt + open.size()]);
        const bool isClose = text.midRef(lt, close.size()) == close
            && lt + close.size() < text.size()
            && (text[lt + close.size()] == QLatin1Char('>') || text[lt + close.size()].isSpace());
        const int next = tagEnd(text, lt, &empty);
        if (next < 0)
            return -1;
        if (isOpen && !empty)
            ++depth;
        else if (isClose && --depth == 0)
            return next;
        pos = next;
    }
    return -1;
}
