#pragma once

#include "kelmorac_export.h"

#include <QMap>
#include <QString>
// Qt 5.15 marks its SAX classes deprecated; the package parts are read with
// them all the same.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

// Reads the picture placeholders of a DOCX main document part: pictures whose
// description names a photograph, a graph, a company logo or a photograph
// column of a repeated row, each under the relationship id it embeds.
class KELMORAC_EXPORT DocxPicsHandler : public QXmlDefaultHandler {
public:
    enum pic_t { UNKNOWN = 0, PHOTO = 1, GRAPHIC = 2, LOGO = 3, PHOTO_IN_TABLE = 4 };

    DocxPicsHandler();
    ~DocxPicsHandler() override;

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& atts) override;
    bool endElement(
        const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& ch) override;
    bool fatalError(const QXmlParseException& exception) override;

    // The index or column recorded for the id; -1 when none is.
    int getPhotoInTableColumn(const QString& rid) const;
    int getPhotoIDX(const QString& rid) const;
    int getGraphicIDX(const QString& rid) const;
    int getLogoIDX(const QString& rid) const;
    void addPhotoRID(int index, const QString& rid);
    // Whether any picture stands for a photograph of a repeated row.
    bool hasPhotoInTable() const;

    // Back to the state before the first part was read.
    void clear();

private:
    pic_t picType;
    bool isDrawing;
    bool isGraphic;
    bool isPic;
    bool isBlip;
    QString rId;
    int number;
    QMap<QString, int> photo_in_table;
    QMap<QString, int> photo;
    QMap<QString, int> graf;
    QMap<QString, int> logo;
};
QT_WARNING_POP
