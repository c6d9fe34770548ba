/*
 * Runs a report template through a tag language and hands the result to a converter subclass that
 * writes the document. make() picks disk or network and waits for the meta-tag catalog.
 * make_stage2 then either converts a file at once, or downloads the template over https and
 * converts it when the reply finishes; finish() sets pst to 100 and emits done(). filtering() is
 * the text pipeline each template part goes through: meta tags, conditional blocks, repeated rows
 * and paragraphs, value tags, then the values themselves. Every value is first stored in values
 * and left in the text as a numbered reference, so no later pass can read it as a tag.
 */
#include "templatetodocument.h"

#include "appraisers/agreeappraiser.h"
#include "appraisers/appraisalcompany.h"
#include "appraisers/appraiserlist.h"
#include "evaluation/evaluationapproach.h"
#include "evaluation/photogallery.h"
#include "settings/serverrequest.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"
#include "evaluation/torvane.h"
#include "templates/docx/xmlelement.h"

#include <TorvaLog/logger.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>
#include <QPixmap>
#include <QUrl>

#include <algorithm>

namespace {

// A value tag is the left bracket, '#', the name, any number of flags (each '#' plus one or two
// word characters), then '#' and the right bracket; cap(1) is the name and cap(2) the run of
// flags.
const QString valueTagPattern = QStringLiteral("%1#([^#]+)((?:#\\w[\\w\\d]?)*)#%2");
const QString flagPattern = QStringLiteral("(#\\w[\\w\\d]?)");
// A meta tag is a name between two percent signs inside the brackets; its value may itself be
// template text.
const QString metaTagPattern = QStringLiteral("%1%([^%]+)%%2");
// The short conditional form has no closing name: the text up to a bracketed lone '?' is kept when
// the named tag is not empty.
const QString shortCondPattern = QStringLiteral("%1\\?([^\\?!=]+)\\?%2([^\\?]+)%3\\?%4");
// The long forms end with '?/' and the same name (backreference \1), so a block closes only at its
// own name.
const QString notNullPattern = QStringLiteral("%1\\?([^\\?!=]+)\\?%2(.+)%3\\?/\\1\\?%4");
const QString isNullPattern = QStringLiteral("%1\\?([^\\?!=]+)!\\?%2(.+)%3\\?/\\1\\?%4");
// The compare forms add a value of word characters, digits or spaces after '!' or '='; it becomes
// cap(2) and the text becomes cap(3).
const QString notEqualPattern
    = QStringLiteral("%1\\?([^\\?!=]+)!([\\d\\s\\w]+)\\?%2(.+)%3\\?/\\1\\?%4");
const QString isEqualPattern
    = QStringLiteral("%1\\?([^\\?!=]+)=([\\d\\s\\w]+)\\?%2(.+)%3\\?/\\1\\?%4");
// A block holding this marker is copied once per row; inside each copy the marker becomes the
// row's one-based number.
const QString rowMarker = QStringLiteral("%1#НОМЕР_СТРОКИ#%2");
const QString paragraphMarker = QStringLiteral("%1#НОМЕР_ПАРАГРАФА#%2");
// Any tag name containing either of these names becomes the copy's number instead of a looked-up
// value.
const QString numberNamePattern = QStringLiteral("НОМЕР_СТРОКИ|НОМЕР_ПАРАГРАФА");

// Upper bound on the copies made of one repeated block, whatever the tags answer.
const int maxCopies = 1500;
// A meta value may bring in further meta tags; one that leads back to itself
// would otherwise grow the text without end.
const int maxMetaDepth = 8;

// Values stand in the text as U+FDD0, the value's number and U+FDD1 until the
// last pass is done: noncharacters that no tag pattern accepts as a bracket.
const QChar valueOpen(0xFDD0);
const QChar valueClose(0xFDD1);

// Flags by character: the index is the upper-cased flag character's code minus 33, so the 57
// entries run from '!' (33) to 'Y' (89); zero means the character sets no flag.
const tagflag_t flagTable[57] = {
    REQUIRED, // !
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // " to /
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0 to 9
    0, 0, 0, 0, 0, 0, 0, // : to @
    ABBREVIATION, // A
    0, 0, 0, 0, 0, 0, // B to G
    ROUND100, // H
    0, 0, 0, // I to K
    LOWERCASE, // L
    ROUND1000, // M
    0, 0, // N, O
    PERCENT, // P
    0, // Q
    SUMM_IN_WORDS, // R
    SHORT, // S
    ROUND10, // T
    0, 0, 0, 0, // U to X
    YEAR, // Y
};

// Whether the first marker of a block stands inside an element of the block's
// own name nested in it, such as a row of a table in one of its cells.
bool isMarkerNested(const QString& block, const QString& marker)
{
    // The block's own element name, taken at its start; the search for same-named openings begins
    // past it.
    const QString name = XmlElement::nameAt(block, 0);
    const int at = block.indexOf(marker);
    if (name.isEmpty() || at < 0)
        return false;
    const QString open = QLatin1Char('<') + name;
    // Walks each opening of that name before the marker; if such an element ends after the marker,
    // the marker lies inside it. Example: a table row holding a nested table whose row carries the
    // marker gives true, so the outer row is not repeated for it.
    for (int p = block.indexOf(open, 1); p >= 0 && p < at; p = block.indexOf(open, p + 1)) {
        if (XmlElement::nameAt(block, p) == name && XmlElement::end(block, p) > at)
            return true;
    }
    return false;
}

// Finds the leftmost match of a tag form in minimal mode. Every form begins
// with the left bracket and one character of its own, so only the places where
// those stand are tried, each with the pattern anchored there, instead of
// every position of the text; the match found is the same.
class FormFinder
{
public:
    FormFinder(const QRegExp& pattern, const QString& open)
        : open(open)
    {
        // Anchoring works only when the pattern literally begins with the escaped opening text;
        // otherwise the plain pattern searches every position.
        if (pattern.patternSyntax() == QRegExp::RegExp
            && pattern.pattern().startsWith(QRegExp::escape(open))) {
            rx = QRegExp(QLatin1Char('^') + pattern.pattern(), pattern.caseSensitivity(),
                pattern.patternSyntax());
            anchored = true;
        } else {
            rx = pattern;
        }
        // Minimal matching makes a tag end at its first closing bracket instead of spanning to the
        // last one in the text.
        rx.setMinimal(true);
    }

    int indexIn(const QString& buf, int from)
    {
        if (!anchored)
            return rx.indexIn(buf, from);
        for (int at = buf.indexOf(open, from); at >= 0; at = buf.indexOf(open, at + 1)) {
            // CaretAtOffset lets '^' match at the offset, so a hit here starts exactly at this
            // opening.
            if (rx.indexIn(buf, at, QRegExp::CaretAtOffset) == at)
                return at;
        }
        return -1;
    }

    QRegExp rx;

private:
    QString open;
    bool anchored = false;
};

// The whole text is written into in place below; a QRegExp keeps a shared
// copy of the last text it searched, which would make every such write copy
// the whole text, so the copy is let go once the captures are taken.
void release(QRegExp& rx)
{
    rx.indexIn(QString());
}

} // namespace

TemplateToDocument::TemplateToDocument()
{
    // The catalog's signals drive the second stage; the manager's finished signal carries every
    // download to downloadFinished.
    connect(&mtag, &MetaTagCatalog::loaded, this, &TemplateToDocument::then_metaTagCatalog_loaded);
    connect(&mtag, &MetaTagCatalog::failed, this, &TemplateToDocument::then_metaTagCatalog_failed);
    connect(&manager, &QNetworkAccessManager::finished, this, &TemplateToDocument::downloadFinished);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &TemplateToDocument::sslErrors);
}

TemplateToDocument::~TemplateToDocument() = default;

void TemplateToDocument::use(Torvane& tv)
{
    torvane = &tv;
}

void TemplateToDocument::setTemplateSourceType(templatesourcetype_t newST)
{
    st = newST;
}

bool TemplateToDocument::make(QString src, QString dest)
{
    // Starting a conversion clears the previous error and progress; pst below 100 makes isMaking()
    // true until finish().
    pst = 0;
    err.clear();
    templatesourcetype_t stype = st;
    // AUTO chooses NETWORK when the source matches the http/https pattern and DISK otherwise; the
    // static pattern is copied because indexIn changes a QRegExp.
    if (stype == AUTO) {
        static const QRegExp network(QStringLiteral("^(http://)|(https://)"));
        stype = QRegExp(network).indexIn(src) >= 0 ? NETWORK : DISK;
    }
    make_stype = stype;
    make_src = src;
    make_dest = dest;
    // The result always comes later: the catalog's loaded or failed signal continues the
    // conversion and done() reports its end, so the true returned here only says that it started.
    mtag.start_loading(stype);
    return true;
}

QString TemplateToDocument::getOutputFile() const
{
    return outputfile;
}

bool TemplateToDocument::isMaking()
{
    return pst < 100;
}

void TemplateToDocument::then_metaTagCatalog_loaded()
{
    LOG_DEBUG() << "stage2";
    make_stage2();
}

void TemplateToDocument::then_metaTagCatalog_failed(QString reason)
{
    LOG_DEBUG() << "The metatags loading is failed, reason:" << reason;
    if (make_stype == DISK) {
        // A template folder must work without the server: such a document
        // simply gets no meta-tag values.
        LOG_WARNING() << "converting" << make_src << "without meta-tag values:" << reason;
        make_stage2();
        return;
    }
    // Any source other than a folder fails here, ending the conversion with a network error.
    pst = 100;
    err.set(ErrorInfo::NETWORK_ERROR, tr("Unable to get metatag list"));
    emit done();
}

bool TemplateToDocument::make_stage2()
{
    LOG_DEBUG() << make_dest << "stype=" << make_stype;
    // A network conversion ends in downloadFinished, which calls finish(); a disk one is finished
    // here.
    if (make_stype == NETWORK)
        return make_from_network(make_src, make_dest);
    outputfile = make_dest;
    const bool ret = make_from_disk(make_src, make_dest);
    LOG_DEBUG() << make_dest << "make ret=" << (ret ? "true" : "false");
    finish();
    return ret;
}

Torvane& TemplateToDocument::TV()
{
    // Calls that need the evaluation throw when use() was never called.
    if (!torvane)
        throw TorvaException(QStringLiteral(__FILE__), __LINE__);
    return *torvane;
}

bool TemplateToDocument::isValidSource()
{
    return torvane != nullptr;
}

bool TemplateToDocument::make_from_network(QString url, QString dest)
{
    outputfile = dest;
    const QUrl address(url, QUrl::TolerantMode);
    if (address.scheme() != QLatin1String("https")) {
        // Only a verified server may supply the text that fills a report.
        LOG_WARNING() << "template address" << address.toEncoded() << "is not https; refused";
        err.set(ErrorInfo::NETWORK_ERROR, tr("Unable to get template"));
        finish();
        return false;
    }
    const QNetworkRequest request = ServerRequest::make(address);
    // pst at 1 keeps the loop below running; it spins the event loop, waiting for events, until
    // finish() sets pst to 100, so this call returns only after the whole conversion.
    pst = 1;
    download = manager.get(request);
    connect(download, &QNetworkReply::downloadProgress, this, &TemplateToDocument::downloadProgress);
    while (pst < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return true;
}

void TemplateToDocument::error(QNetworkReply::NetworkError code)
{
    LOG_DEBUG() << "error" << code;
}

void TemplateToDocument::sslErrors(QNetworkReply*, const QList<QSslError>& errors)
{
    if (!errors.isEmpty())
        LOG_DEBUG() << errors.first().errorString();
}

void TemplateToDocument::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // An unknown total (-1) leaves pst as it was. Example: 512 of 1024 bytes gives 50.
    if (bytesTotal > 0) {
        pst = int(bytesReceived * 100 / bytesTotal);
        // Only done() tells that the document is there.
        if (pst >= 100)
            pst = 99;
    }
    LOG_DEBUG() << "pst=" << pst;
    emit progress(pst);
}

void TemplateToDocument::downloadFinished(QNetworkReply* reply)
{
    download = nullptr;
    QString reason;
    // ServerRequest::failed decides whether the reply is usable and gives a reason for the log.
    if (ServerRequest::failed(*reply, reason)) {
        LOG_DEBUG() << "Download of" << reply->url().toEncoded() << "failed:" << reason;
        err.set(ErrorInfo::NETWORK_ERROR, tr("Unable to get template"));
    } else {
        LOG_DEBUG() << "reply sz=" << reply->bytesAvailable();
        // The reply's bytes are copied into a buffer that is closed again; the converter opens it
        // itself.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        buffer.write(reply->readAll());
        buffer.close();
        LOG_DEBUG() << outputfile << "buf sz=" << buffer.size();
        const bool ret = make_from_buffer(buffer, outputfile);
        LOG_DEBUG() << outputfile << "make ret=" << (ret ? "true" : "false");
    }
    // The reply is deleted later because this slot is called from the manager's finished signal
    // for it.
    reply->deleteLater();
    finish();
}

void TemplateToDocument::finish()
{
    pst = 100;
    emit done();
}

TemplateToDocument::tagsource_t TemplateToDocument::findTag(
    const QString& tag, QString& val, tagflag_t flags)
{
    // The evaluation answers first and gets the flags; the catalog is asked by name only, so flags
    // do not shape its values.
    if (torvane && torvane->getTag(tag, val, flags))
        return EVALUATION;
    QString name(tag);
    if (mtag.getTag(name, val))
        return METACATALOG;
    // An unknown name leaves val null, which callers tell apart from a known but empty value.
    val = QString();
    return NOSOURCE;
}

QString& TemplateToDocument::getTag(QString& tag, QString& val, tagflag_t flags)
{
    if (findTag(tag, val, flags) == NOSOURCE) {
        if (!val.isNull())
            val = QString();
        return val;
    }
    // A known value goes through toPartText, so a converter with XML parts gets it escaped.
    return toPartText(val);
}

QString& TemplateToDocument::toPartText(QString& val)
{
    return val;
}

bool TemplateToDocument::filtering(QIODevice& src, QIODevice& dest)
{
    // Bytes from the first NUL on are dropped before the text is read as UTF-8.
    QByteArray bytes = src.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QString buf = QString::fromUtf8(bytes);
    bytes.clear();

    // values is cleared so reference numbers count from zero for this part; protectReferences runs
    // before any value is stored, so only the template's own U+FDD0 characters are wrapped.
    values.clear();
    protectReferences(buf);
    // Meta values may bring in conditional and value tags, so they come first; conditions are
    // settled before blocks are repeated, so each copy holds only the text they kept; remaining
    // value tags are filled with row -1; values go in last, where no pattern sees them.
    replaceMetaTags(buf);
    replaceCondTags(buf);
    replicateTableLines(buf);
    replicateParagraphs(buf);
    replaceTags(buf, -1);
    removeMissingPictures(buf);
    placeValues(buf);

    // False only when dest took fewer bytes than the text holds.
    const QByteArray out = buf.toUtf8();
    return dest.write(out) == out.size();
}

bool TemplateToDocument::replaceMetaTags(QString& buf)
{
    expandMetaTags(buf, 0);
    return true;
}

void TemplateToDocument::expandMetaTags(QString& buf, int depth)
{
    // Quick exit when no meta-tag opening is present, as for most values.
    if (!buf.contains(leftTagBracket() + QLatin1Char('%')))
        return;
    FormFinder finder(QRegExp(metaTagPattern.arg(leftTagBracket(), rightTagBracket())),
        leftTagBracket() + QLatin1Char('%'));
    QRegExp& rx = finder.rx;
    QHash<QString, QString> expanded;
    QString out;
    int pos = 0;
    int found;
    while ((found = finder.indexIn(buf, pos)) >= 0) {
        const QString whole = rx.cap(0);
        out.append(buf.midRef(pos, found - pos));
        pos = found + rx.matchedLength();
        // Each distinct tag text is resolved once per call; later occurrences reuse the cached
        // replacement.
        auto it = expanded.constFind(whole);
        if (it == expanded.constEnd()) {
            QString name = rx.cap(1);
            QString value;
            const tagsource_t source = findTag(name, value, NONE);
            QString replacement;
            // An evaluation value is typed text, so it goes in as a reference and is never read
            // for tags.
            if (source == EVALUATION) {
                replacement = valueReference(toPartText(value));
            } else if (source == METACATALOG) {
                // A catalog value is template text: it is protected, its conditions and value tags
                // are settled, and its own meta tags are expanded one level deeper. Example: a
                // value naming itself expands 8 times, and then its tag gives an empty text.
                if (depth < maxMetaDepth) {
                    replacement = toPartText(value);
                    protectReferences(replacement);
                    replaceCondTags(replacement);
                    replaceTags(replacement, -1);
                    expandMetaTags(replacement, depth + 1);
                } else {
                    LOG_WARNING() << "meta tag" << name << "nested deeper than" << maxMetaDepth
                                  << "levels; dropped";
                }
            }
            it = expanded.insert(whole, replacement);
        }
        out.append(it.value());
    }
    // pos stays 0 only when nothing matched, so buf is left untouched.
    if (pos == 0)
        return;
    out.append(buf.midRef(pos));
    buf = out;
}

bool TemplateToDocument::replaceCondTags(QString& buf)
{
    const QString l = leftTagBracket();
    const QString r = rightTagBracket();
    // Every form opens with the bracket and a question mark.
    if (!buf.contains(l + QLatin1Char('?')))
        return true;
    // Short forms are settled first; each call covers one form over the whole text, and text kept
    // by one form is still searched by the later ones.
    replaceCondTags(buf, QRegExp(shortCondPattern.arg(l, r, l, r)), NOTNULL);
    replaceCondTags(buf, QRegExp(notNullPattern.arg(l, r, l, r)), NOTNULL);
    replaceCondTags(buf, QRegExp(isNullPattern.arg(l, r, l, r)), ISNULL);
    replaceCondTags(buf, QRegExp(notEqualPattern.arg(l, r, l, r)), NOTEQUAL);
    replaceCondTags(buf, QRegExp(isEqualPattern.arg(l, r, l, r)), ISEQUAL);
    return true;
}

bool TemplateToDocument::replaceCondTags(QString& buf, QRegExp pattern, condtype_t ct)
{
    FormFinder finder(pattern, leftTagBracket() + QLatin1Char('?'));
    QRegExp& rx = finder.rx;
    const bool compares = ct == ISEQUAL || ct == NOTEQUAL;
    QString out;
    int pos = 0;
    int found;
    bool changed = false;
    while ((found = finder.indexIn(buf, pos)) >= 0) {
        // The captures are taken before release(rx), which has to precede the in-place write
        // below.
        const int end = found + rx.matchedLength();
        QString name = rx.cap(1);
        const QString text = rx.cap(compares ? 3 : 2);
        const QString expected = compares ? rx.cap(2) : QString();
        release(rx);
        LOG_DEBUG() << "condtag:" << name;
        QString value;
        // The value is the part text from getTag, and an unknown tag counts as empty. Example:
        // with expected 5, the equal form keeps its text only when the value is exactly "5".
        getTag(name, value, NONE);
        bool keep = false;
        switch (ct) {
        case NOTNULL:
            keep = value.length() != 0;
            break;
        case ISNULL:
            keep = value.length() == 0;
            break;
        case ISEQUAL:
            keep = value == expected;
            break;
        case NOTEQUAL:
            keep = value != expected;
            break;
        default:
            keep = false;
        }
        out.append(buf.midRef(pos, found - pos));
        changed = true;
        if (keep) {
            // The kept text takes the place of the tag's last characters and
            // is searched again from its start, so that tags of this form
            // inside it are decided too; nothing before it can start a match.
            const int start = end - text.size();
            std::copy(text.constBegin(), text.constEnd(), buf.begin() + start);
            pos = start;
        } else {
            pos = end;
        }
    }
    if (!changed)
        return true;
    out.append(buf.midRef(pos));
    buf = out;
    return true;
}

bool TemplateToDocument::replicateTableLines(QString& buf)
{
    return replicateBlocks(
        buf, tableLineRegExp(), rowMarker.arg(leftTagBracket(), rightTagBracket()));
}

bool TemplateToDocument::replicateParagraphs(QString& buf)
{
    return replicateBlocks(
        buf, paragraphRegExp(), paragraphMarker.arg(leftTagBracket(), rightTagBracket()));
}

bool TemplateToDocument::replicateBlocks(QString& buf, QRegExp rx, const QString& marker)
{
    // Only a block holding the marker is repeated.
    if (!buf.contains(marker))
        return true;
    // Minimal matching ends the pattern at the first closing tag; XmlElement::end then widens it
    // to the balanced end.
    rx.setMinimal(true);
    QString out;
    int pos = 0;
    int found;
    bool changed = false;
    while ((found = rx.indexIn(buf, pos)) >= 0) {
        QString block = rx.cap(1);
        // The nearest end tag would cut a block short at the end of a table
        // or a text box nested inside it; the balancing one keeps the XML whole.
        const int end = XmlElement::end(buf, found);
        // When no balanced end is found, the pattern's own match is kept.
        if (end > found)
            block = buf.mid(found, end - found);
        out.append(buf.midRef(pos, found - pos));
        pos = found + block.size();
        // Blocks without the marker are passed through unchanged.
        if (!block.contains(marker)) {
            out.append(block);
            continue;
        }
        if (isMarkerNested(block, marker)) {
            // The marker belongs to a block inside this one, which the search
            // finds next; this block's start stays as it is.
            out.append(buf.midRef(found, 1));
            pos = found + 1;
            continue;
        }
        changed = true;
        // Copies are made for rows 0, 1 and on until replaceTags finds no value in a copy, at most
        // maxCopies. Example: if only indices 0 to 2 have values, three copies are written; a
        // block with no value for row 0 disappears.
        for (int i = 0; i < maxCopies; ++i) {
            QString copy = block;
            if (!replaceTags(copy, i))
                break;
            out.append(copy);
        }
    }
    // Without a repeated block the text stays as it was, even where blocks were passed over.
    if (!changed)
        return true;
    out.append(buf.midRef(pos));
    buf = out;
    return true;
}

bool TemplateToDocument::replaceTags(QString& buf, int row)
{
    // False, with the text untouched, when no value-tag opening is present.
    if (!buf.contains(leftTagBracket() + QLatin1Char('#')))
        return false;
    FormFinder finder(QRegExp(valueTagPattern.arg(leftTagBracket(), rightTagBracket())),
        leftTagBracket() + QLatin1Char('#'));
    QRegExp& rx = finder.rx;
    QRegExp rxFlag(flagPattern);
    static const QRegExp numberName(numberNamePattern);
    QHash<QString, QString> resolved;
    bool result = false;
    QString out;
    int pos = 0;
    int found;
    while ((found = finder.indexIn(buf, pos)) >= 0) {
        const QString whole = rx.cap(0);
        out.append(buf.midRef(pos, found - pos));
        pos = found + rx.matchedLength();
        auto it = resolved.constFind(whole);
        if (it == resolved.constEnd()) {
            QString name = rx.cap(1);
            QString replacement;
            // In a copy of a repeated block, a tag whose name contains a number marker becomes row
            // + 1, e.g. "3" in the copy for row 2; such tags do not count towards the result.
            if (row >= 0 && QRegExp(numberName).indexIn(name) >= 0) {
                replacement = QString::number(row + 1);
            } else {
                // Other tags in a copy get the row's index added to their name through
                // TagUtils::appendIndex, so each copy reads its own row's values.
                if (row >= 0)
                    TagUtils::appendIndex(rx.cap(1), row, name);
                const QString flags = rx.cap(2);
                tagflag_t flag = NONE;
                int at = 0;
                // Every flag in the run is parsed and OR-ed into one set.
                while ((at = rxFlag.indexIn(flags, at)) >= 0) {
                    flag |= parseTagFlag(rxFlag.cap(1));
                    at += rxFlag.matchedLength();
                }
                QString value;
                getTag(name, value, flag);
                // Only a non-null value makes the call report true; unknown tags are replaced by
                // an empty text.
                if (!value.isNull()) {
                    result = true;
                    replacement = valueReference(value);
                }
            }
            it = resolved.insert(whole, replacement);
        }
        out.append(it.value());
    }
    if (pos == 0)
        return result;
    out.append(buf.midRef(pos));
    buf = out;
    return result;
}

tagflag_t TemplateToDocument::parseTagFlag(const QString& flag)
{
    // Only '#' plus one or two characters is a flag, and only the first character after '#'
    // chooses it, case-insensitively. Example: "#r" gives code 82, entry 49, SUMM_IN_WORDS.
    if ((flag.size() != 2 && flag.size() != 3) || flag.at(0) != QLatin1Char('#'))
        return NONE;
    const ushort code = flag.at(1).toUpper().unicode();
    if (code < 33 || code > 89)
        return NONE;
    return flagTable[code - 33];
}

bool TemplateToDocument::replacingPhoto(QString& name, QIODevice& in, QIODevice& out)
{
    QPixmap picture;
    bool replace = false;
    // A photo name wins over the others; an index beyond the gallery leaves the picture empty but
    // still replaced.
    const int p = extractIndexFromPhotoName(name);
    if (p >= 0) {
        PhotoGallery& gallery = TV().getPhotoGallery();
        if (p < gallery.getCount())
            gallery.getPhoto(p, picture);
        replace = true;
    } else if (TV().isApproach(ANALOGIXARE)) {
        const int g = extractIndexFromGraphName(name);
        if (g >= 0) {
            EvaluationApproach& approach = TV().getApproach(ANALOGIXARE);
            if (g < approach.countGraph())
                approach.getGraph(g, picture);
            replace = true;
        }
    }
    // Logos are tried for any name that was neither; index l asks getAppraiser for l + 1, and only
    // while l is below the list's count.
    if (!replace) {
        const int l = extractIndexFromLogoName(name);
        if (l >= 0) {
            AppraiserList& list = TV().getAppraiserList();
            AgreeAppraiser* appraiser = l < list.count() ? list.getAppraiser(l + 1) : nullptr;
            if (appraiser) {
                AppraisalCompany& company = appraiser->getAppraisalCompany();
                if (company.isLogo())
                    company.getLogo(picture);
                replace = true;
            }
        }
    }
    // A name that matched none of them is copied byte for byte.
    if (!replace) {
        const QByteArray bytes = in.readAll();
        return out.write(bytes) == bytes.size();
    }
    if (picture.isNull()) {
        // Nothing to show; the drawing goes, but the entry stays a picture.
        picture = QPixmap(1, 1);
        picture.fill(Qt::white);
    }
    LOG_DEBUG() << name << "replaced by a picture of" << picture.size();
    // Written as JPEG whatever the entry's own format; false when saving fails.
    return picture.save(&out, "JPG");
}

void TemplateToDocument::protectReferences(QString& text)
{
    int at = text.indexOf(valueOpen);
    if (at < 0)
        return;
    // Each U+FDD0 becomes a reference to a value holding that very character, so placeValues puts
    // it back unchanged.
    const QString own = valueReference(QString(valueOpen));
    QString out;
    int pos = 0;
    for (; at >= 0; at = text.indexOf(valueOpen, pos)) {
        out.append(text.midRef(pos, at - pos));
        out.append(own);
        pos = at + 1;
    }
    out.append(text.midRef(pos));
    text = out;
}

QString TemplateToDocument::valueReference(const QString& val)
{
    // A reference number is the value's index in values. Example: the third stored value appears
    // as U+FDD0, "2", U+FDD1.
    values.append(val);
    return valueOpen + QString::number(values.size() - 1) + valueClose;
}

QString& TemplateToDocument::placeValues(QString& buf)
{
    if (values.isEmpty())
        return buf;
    QString out;
    out.reserve(buf.size());
    int pos = 0;
    int open;
    while ((open = buf.indexOf(valueOpen, pos)) >= 0) {
        out.append(buf.midRef(pos, open - pos));
        const int close = buf.indexOf(valueClose, open + 1);
        bool ok = false;
        const int idx = close > open ? buf.midRef(open + 1, close - open - 1).toInt(&ok) : -1;
        // The number must be exactly the decimal form of a stored index, so "01" or "+1" is not
        // read as a reference; an opening that fails stays as a single character and the search
        // goes on after it.
        if (ok && idx >= 0 && idx < values.size()
            && buf.midRef(open + 1, close - open - 1).toString() == QString::number(idx)) {
            out.append(values.at(idx));
            pos = close + 1;
        } else {
            out.append(valueOpen);
            pos = open + 1;
        }
    }
    out.append(buf.midRef(pos));
    buf = out;
    // values is emptied so the next part starts again from index zero.
    values.clear();
    return buf;
}
