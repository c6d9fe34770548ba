/*
 * Finds elements and cleans text in the XML of a DOCX package by plain string search rather than a
 * parser, so every offset points straight into the part text the caller edits. findDrawing gets a
 * drawing's span from findStartTag and XmlElement::end. It then scans the drawing's own a:blip
 * tags, skipping nested drawings, for the r:embed value and its offset. toXmlChars filters
 * characters, and withJpgDefault patches the content types part in its raw bytes.
 */
#include "docxparts.h"

#include "templates/docx/xmlelement.h"

#include <QRegularExpression>

namespace {

const QString drawingName = QStringLiteral("w:drawing");

// The next start tag of `name` at or after `from`: "<name" followed by a blank,
// ">" or "/", so longer names such as a:blipFill do not count.
int findStartTag(const QString& text, const QString& name, int from, int limit)
{
    const QString open = QLatin1Char('<') + name;
    for (int pos = text.indexOf(open, from); pos >= 0 && pos < limit;
         pos = text.indexOf(open, pos + 1)) {
        // After "<a:blip" in "<a:blipFill" comes "F", so that position is passed over; a name at
        // the very end of the text is never taken.
        const int after = pos + open.size();
        if (after < text.size()
            && (text[after].isSpace() || text[after] == QLatin1Char('>')
                || text[after] == QLatin1Char('/')))
            return pos;
    }
    return -1;
}

} // namespace

bool DocxParts::findDrawing(const QString& text, int from, Drawing& drawing)
{
    // Reset first, so that on false the caller sees the defaults: no span and no picture.
    drawing = Drawing();
    const int start = findStartTag(text, drawingName, from, text.size());
    if (start < 0)
        return false;
    const int end = XmlElement::end(text, start);
    if (end < 0)
        return false;
    drawing.start = start;
    drawing.end = end;

    static const QRegularExpression embed(
        QStringLiteral("\\sr:embed\\s*=\\s*(\"([^\"]*)\"|'([^']*)')"));
    // Starts one past the drawing's own "<" so the drawing is not found again as nested inside
    // itself.
    int pos = start + 1;
    while (pos < end) {
        const int blip = findStartTag(text, QStringLiteral("a:blip"), pos, end);
        const int nested = findStartTag(text, drawingName, pos, end);
        if (blip < 0)
            break;
        // A nested drawing ahead of the next blip is skipped whole, so its pictures never count as
        // this drawing's.
        if (nested >= 0 && nested < blip) {
            const int nestedEnd = XmlElement::end(text, nested);
            if (nestedEnd < 0)
                break;
            pos = nestedEnd;
            continue;
        }
        const int tagClose = text.indexOf(QLatin1Char('>'), blip);
        if (tagClose < 0 || tagClose >= end)
            break;
        const QRegularExpressionMatch m
            = embed.match(text.midRef(blip, tagClose - blip).toString());
        // Group 2 holds a double-quoted value, group 3 a single-quoted one; capturedStart is
        // relative to the tag slice, hence the added blip offset below.
        const int group = m.hasMatch() ? (m.capturedStart(2) >= 0 ? 2 : 3) : 0;
        if (group && m.capturedLength(group) > 0) {
            drawing.embedPos = blip + m.capturedStart(group);
            drawing.embedLength = m.capturedLength(group);
            drawing.rid = m.captured(group);
            break;
        }
        // A blip whose r:embed is missing or empty is passed over and the next one tried.
        pos = tagClose + 1;
    }
    return true;
}

QString& DocxParts::toXmlChars(QString& text)
{
    const auto allowed = [](ushort c) {
        return c >= 0x20 ? c < 0xd800 || (c >= 0xe000 && c <= 0xfffd)
                         : c == 0x9 || c == 0xa || c == 0xd;
    };
    const int size = text.size();
    int i = 0;
    // Fast path: text that is already valid comes back untouched, with no copy made.
    while (i < size && allowed(text.at(i).unicode()))
        ++i;
    if (i == size)
        return text;
    QString out;
    out.reserve(size);
    out.append(text.midRef(0, i));
    for (; i < size; ++i) {
        const QChar c = text.at(i);
        if (allowed(c.unicode())) {
            out.append(c);
        } else if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            out.append(c);
            out.append(text.at(++i));
        } else if (c == QLatin1Char('\v') || c == QLatin1Char('\f')) {
            out.append(QLatin1Char(' '));
        }
    }
    text = out;
    return text;
}

QString DocxParts::imageRelationship(const QString& id, const QString& target)
{
    return QStringLiteral("<Relationship Id=\"%1\" Type=\"http://schemas.openxmlformats.org/"
                          "officeDocument/2006/relationships/image\" Target=\"%2\" />")
        .arg(id, target);
}

QByteArray DocxParts::withJpgDefault(const QByteArray& contentTypes)
{
    const QString text = QString::fromUtf8(contentTypes);
    static const QRegularExpression jpgDefault(
        QStringLiteral("<Default\\s[^>]*Extension\\s*=\\s*[\"']jpg[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    if (jpgDefault.match(text).hasMatch())
        return contentTypes;
    // Inserting into the bytes, not the decoded text, leaves the rest of the part exactly as it
    // was.
    const int close = contentTypes.lastIndexOf("</Types>");
    if (close < 0)
        return contentTypes;
    QByteArray result = contentTypes;
    result.insert(close, "<Default Extension=\"jpg\" ContentType=\"image/jpeg\"/>");
    return result;
}
