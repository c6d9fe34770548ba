/*
 * A SAX handler that tracks where the parser stands with four flags: inside w:drawing, a:graphic,
 * pic:pic and pic:blipFill. A pic:cNvPr met inside a picture sets the picture's kind and number
 * from its descr attribute. An a:blip inside its blipFill sets the relationship id, and the
 * closing pic:pic files that id under the number in the map of its kind. The getters answer
 * lookups by relationship id, and addPhotoRID lets the converter add ids for pictures it creates.
 */
#include "docxpicshandler.h"

#include <TorvaLog/logger.h>

#include <QRegExp>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

DocxPicsHandler::DocxPicsHandler()
{
    clear();
}

DocxPicsHandler::~DocxPicsHandler() = default;

bool DocxPicsHandler::startElement(const QString& namespaceURI, const QString& localName,
    const QString& qName, const QXmlAttributes& atts)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    if (qName == QLatin1String("w:drawing")) {
        isDrawing = true;
        isGraphic = false;
        isPic = false;
        isBlip = false;
        number = -1;
        rId.clear();
    } else if (qName == QLatin1String("a:graphic")) {
        isGraphic = true;
    } else if (qName == QLatin1String("pic:pic")) {
        isPic = true;
    } else if (qName == QLatin1String("pic:blipFill")) {
        isBlip = true;
    } else if (qName == QLatin1String("pic:cNvPr")) {
        if (isPic && isGraphic && isDrawing) {
            static const struct {
                const char* pattern;
                pic_t kind;
            } kinds[] = {
                { "photo-(\\d+)\\.jpg", PHOTO },
                { "graphic-(\\d+)\\.jpg", GRAPHIC },
                { "appraiserLogo-(\\d+)\\.jpg", LOGO },
                { "photo-in-table-(\\d+)\\.jpg", PHOTO_IN_TABLE },
            };
            // Patterns are tried in order and searched anywhere in the text: "photo-12.jpg" gives
            // PHOTO and 12, while more digits than an int holds make toInt fail, giving number -1
            // and UNKNOWN, so nothing is filed.
            const QString descr = atts.value(QStringLiteral("descr"));
            bool matched = false;
            for (const auto& kind : kinds) {
                QRegExp rx(QLatin1String(kind.pattern));
                if (rx.indexIn(descr) < 0)
                    continue;
                bool ok = false;
                const int n = rx.cap(1).toInt(&ok);
                number = ok ? n : -1;
                picType = ok ? kind.kind : UNKNOWN;
                matched = true;
                break;
            }
            if (!matched && number == -1)
                picType = UNKNOWN;
            LOG_DEBUG() << "descr=" << descr << "type=" << picType << "number=" << number;
        }
    } else if (qName == QLatin1String("a:blip")) {
        if (isPic && isGraphic && isDrawing && isBlip)
            rId = atts.value(QStringLiteral("r:embed"));
    }
    return true;
}

bool DocxPicsHandler::endElement(
    const QString& namespaceURI, const QString& localName, const QString& qName)
{
    Q_UNUSED(namespaceURI)
    Q_UNUSED(localName)
    if (qName == QLatin1String("w:drawing")) {
        isDrawing = false;
    } else if (qName == QLatin1String("a:graphic")) {
        isGraphic = false;
    } else if (qName == QLatin1String("pic:blipFill")) {
        isBlip = false;
    } else if (qName == QLatin1String("pic:pic")) {
        // Filed only with both a number and an id; a later picture with the same id replaces the
        // earlier number in that map.
        if (isDrawing && isGraphic && number >= 0 && !rId.isEmpty()) {
            switch (picType) {
            case PHOTO:
                photo.insert(rId, number);
                break;
            case GRAPHIC:
                graf.insert(rId, number);
                break;
            case LOGO:
                logo.insert(rId, number);
                break;
            case PHOTO_IN_TABLE:
                photo_in_table.insert(rId, number);
                break;
            case UNKNOWN:
                break;
            }
        }
        isPic = false;
    }
    return true;
}

bool DocxPicsHandler::characters(const QString& ch)
{
    Q_UNUSED(ch)
    return true;
}

bool DocxPicsHandler::fatalError(const QXmlParseException& exception)
{
    LOG_DEBUG() << "line" << exception.lineNumber() << exception.message();
    return true;
}

// Each getter returns -1 for an id it does not hold, the empty id included.
int DocxPicsHandler::getPhotoInTableColumn(const QString& rid) const
{
    return photo_in_table.value(rid, -1);
}

int DocxPicsHandler::getPhotoIDX(const QString& rid) const
{
    return photo.value(rid, -1);
}

int DocxPicsHandler::getGraphicIDX(const QString& rid) const
{
    return graf.value(rid, -1);
}

int DocxPicsHandler::getLogoIDX(const QString& rid) const
{
    return logo.value(rid, -1);
}

void DocxPicsHandler::addPhotoRID(int index, const QString& rid)
{
    photo.insert(rid, index);
}

bool DocxPicsHandler::hasPhotoInTable() const
{
    return !photo_in_table.isEmpty();
}

// Also run by the constructor, so every field starts defined.
void DocxPicsHandler::clear()
{
    picType = UNKNOWN;
    isDrawing = false;
    isGraphic = false;
    isPic = false;
    isBlip = false;
    rId.clear();
    number = -1;
    photo_in_table.clear();
    photo.clear();
    graf.clear();
    logo.clear();
}

QT_WARNING_POP
