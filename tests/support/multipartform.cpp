/*
 * Parses a multipart/form-data body by hand. The boundary comes from the Content-Type, then
 * parse() walks the body one delimiter at a time, cutting each part into header lines and a value.
 * A break in the expected layout returns the parts collected so far with valid still false; only
 * reaching the closing "--" sets it to true.
 */
#include "multipartform.h"

namespace {

QByteArray boundaryOf(const QByteArray& contentType)
{
    const QList<QByteArray> params = contentType.split(';');
    // Only the media type is lower-cased; the boundary keeps its case, because parse() matches it
    // byte for byte.
    if (params.isEmpty() || params[0].trimmed().toLower() != "multipart/form-data")
        return {};
    for (int i = 1; i < params.size(); ++i) {
        const QByteArray param = params[i].trimmed();
        if (!param.toLower().startsWith("boundary="))
            continue;
        // 9 is the length of "boundary="; surrounding quotes are dropped, so boundary="abc" gives
        // abc.
        QByteArray b = param.mid(9);
        if (b.size() >= 2 && b.startsWith('"') && b.endsWith('"'))
            b = b.mid(1, b.size() - 2);
        return b;
    }
    return {};
}

// The name="..." of a form-data content disposition; empty when the header is
// something else.
QByteArray dispositionName(const QByteArray& header)
{
    const int colon = header.indexOf(':');
    if (colon < 0 || header.left(colon).trimmed().toLower() != "content-disposition")
        return {};
    const QByteArray value = header.mid(colon + 1).trimmed();
    if (!value.startsWith("form-data"))
        return {};
    const int at = value.indexOf("name=\"");
    if (at < 0)
        return {};
    // 6 is the length of name=", so form-data; name="cmd" gives cmd.
    const int end = value.indexOf('"', at + 6);
    return end < 0 ? QByteArray() : value.mid(at + 6, end - at - 6);
}

} // namespace

MultipartForm MultipartForm::parse(const QByteArray& contentType, const QByteArray& body)
{
    MultipartForm form;
    const QByteArray boundary = boundaryOf(contentType);
    if (boundary.isEmpty())
        return form;
    const QByteArray delimiter = "--" + boundary;
    int pos = body.indexOf(delimiter);
    if (pos < 0)
        return form;
    pos += delimiter.size();
    for (;;) {
        // After a delimiter, "--" ends the form and CR LF starts another part; anything else is
        // malformed.
        if (body.mid(pos, 2) == "--") {
            form.valid = true;
            return form;
        }
        if (body.mid(pos, 2) != "\r\n")
            return form;
        pos += 2;
        const int headEnd = body.indexOf("\r\n\r\n", pos);
        // The part ends before the CR LF that precedes the next delimiter, so that CR LF belongs
        // to the framing and not to the value. The blank line ending the headers must come first.
        const int next = body.indexOf("\r\n" + delimiter, pos);
        if (headEnd < 0 || next < 0 || headEnd > next)
            return form;
        Part part;
        // Lines are split on LF alone and then trimmed, which drops the CR.
        part.headers = body.mid(pos, headEnd - pos).split('\n');
        for (QByteArray& h : part.headers) {
            h = h.trimmed();
            if (part.name.isEmpty())
                part.name = dispositionName(h);
        }
        part.value = body.mid(headEnd + 4, next - headEnd - 4);
        form.parts.append(part);
        // Skips the CR LF and the delimiter, landing on the "--" or CR LF that follows it.
        pos = next + 2 + delimiter.size();
    }
}

QList<QByteArray> MultipartForm::names() const
{
    QList<QByteArray> result;
    for (const Part& p : parts)
        result << p.name;
    return result;
}

bool MultipartForm::has(const QByteArray& name) const
{
    for (const Part& p : parts) {
        if (p.name == name)
            return true;
    }
    return false;
}

QByteArray MultipartForm::value(const QByteArray& name) const
{
    for (const Part& p : parts) {
        if (p.name == name)
            return p.value;
    }
    return {};
}
