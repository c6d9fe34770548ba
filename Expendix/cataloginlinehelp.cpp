/*
 * Builds the tool tips as HTML strings from small helpers. Every public tooltip passes its blocks
 * through document(), which adds the head, the style sheet and the body font. paragraph() makes a
 * block with zeroed margins, and coefficient() makes the letter К with a subscript. table() builds
 * a header row and then two-column rows, read in pairs from one flat list; bordered() is table()
 * with a fixed bordered style and a left-aligned header. Each call builds the string anew and
 * keeps no state.
 */
#include "cataloginlinehelp.h"

#include <QStringList>

namespace {

// One table in a document of the form Qt's rich-text editor writes.
QString document(const QString& body)
{
    // The body is appended without escaping, so callers must pass finished HTML. The span from
    // coefficient() depends on this.
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
               "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head><meta name=\"qrichtext\" content=\"1\" />"
               "<style type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style></head>"
               "<body style=\" font-family:'Cantarell'; font-size:11pt; font-weight:400; "
               "font-style:normal;\">\n")
        + body + QStringLiteral("</body></html>");
}

QString paragraph(const QString& text, bool centred = false)
{
    // QString::arg with two strings fills %1 and %2 in a single pass, so a percent sign inside
    // text is not substituted again. For example, paragraph("x", true) gives align="center" around
    // x.
    return QStringLiteral("<p align=\"%1\" style=\" margin-top:0px; margin-bottom:0px; "
                          "margin-left:0px; margin-right:0px; -qt-block-indent:0; "
                          "text-indent:0px;\">%2</p>")
        .arg(centred ? QStringLiteral("center") : QStringLiteral("left"), text);
}

QString coefficient(const QString& subscript)
{
    // For example, coefficient("кл") gives К followed by кл inside a span aligned as a subscript.
    return QStringLiteral("К<span style=\" vertical-align:sub;\">%1</span>").arg(subscript);
}

// Header cells and rows of name and value, each cell one paragraph.
QString table(const QString& attributes, const QStringList& header, const QStringList& rows,
    bool centredHeader)
{
    QString html = QStringLiteral("<table %1>\n<tr>").arg(attributes);
    for (const QString& cell : header)
        html += QStringLiteral("\n<td>") + paragraph(cell, centredHeader) + QStringLiteral("</td>");
    html += QStringLiteral("</tr>");
    // rows is read as name, value, name, value. The loop runs only while a whole pair remains, so
    // an odd last item is dropped. Five items give two rows: i=0 and i=2 pass, and i=4 fails 5<5.
    // An empty list gives only the header row.
    for (int i = 0; i + 1 < rows.size(); i += 2)
        html += QStringLiteral("\n<tr>\n<td>") + paragraph(rows.at(i)) + QStringLiteral("</td>\n<td>")
            + paragraph(rows.at(i + 1)) + QStringLiteral("</td></tr>");
    return html + QStringLiteral("</table>\n");
}

QString bordered(const QStringList& header, const QStringList& rows)
{
    // bordered() uses border 1 with no cell padding and never centres the header.
    return table(QStringLiteral("border=\"1\" style=\" margin-top:0px; margin-bottom:0px; "
                                "margin-left:0px; margin-right:0px;\" cellspacing=\"2\" "
                                "cellpadding=\"0\""),
        header, rows, false);
}

} // namespace

QString CatalogInlineHelp::tooltip_K_dor()
{
    // This is the only tooltip with a lead paragraph before its table. It has ten items, forming
    // five category and value pairs, and the values use a decimal comma exactly as displayed.
    return document(paragraph(QStringLiteral("Категория условий эксплуатации:"))
        + bordered({ QStringLiteral("Категория"), coefficient(QStringLiteral("дор")) },
            { QStringLiteral("1"), QStringLiteral("0,95"), QStringLiteral("2"),
                QStringLiteral("1,00"), QStringLiteral("3"), QStringLiteral("1,05"),
                QStringLiteral("4"), QStringLiteral("1,12"), QStringLiteral("5"),
                QStringLiteral("1,20") }));
}

QString CatalogInlineHelp::tooltip_K_kl()
{
    // Five pairs, each a climate description followed by its value.
    return document(
        bordered({ QStringLiteral("Вид климата"), coefficient(QStringLiteral("кл")) },
            { QStringLiteral("Умеренно теплый, умеренно теплый влажный, теплый влажный"),
                QStringLiteral("0,94"), QStringLiteral("Умеренный"), QStringLiteral("1,00"),
                QStringLiteral("Жаркий сухой, очень жаркий сухой, умеренно холодный"),
                QStringLiteral("1,06"), QStringLiteral("Холодный"), QStringLiteral("1,11"),
                QStringLiteral("Очень холодный"), QStringLiteral("1,18") }));
}

QString CatalogInlineHelp::tooltip_K_oui()
{
    // Three pairs, each a vehicle description followed by its value.
    return document(bordered(
        { QStringLiteral("Вид транспортного средства"), coefficient(QStringLiteral("оуи")) },
        { QStringLiteral("Транспортные средства с обычными условиями их использования "
                         "физическими и юридическими лицами (соответственно для личных "
                         "поездок и в коммерческих целях)"),
            QStringLiteral("1,00"), QStringLiteral("Транспортные средства, сдаваемые в прокат"),
            QStringLiteral("1,05"),
            QStringLiteral(
                "Транспортные средства, используемые в автошколах для подготовки водителей"),
            QStringLiteral("1,10") }));
}

QString CatalogInlineHelp::tooltip_K_per()
{
    // This calls table() directly with no border and a cell padding of 10. It is the only tooltip
    // that centres its header, and it has six pairs.
    return document(table(QStringLiteral("border=\"0\" style=\" margin-top:0px; "
                                         "margin-bottom:0px; margin-left:0px; "
                                         "margin-right:0px;\" cellspacing=\"2\" cellpadding=\"10\""),
        { QStringLiteral("Метод организации перевозок и соответствующий вид транспортного средства"),
            coefficient(QStringLiteral("пер")) },
        { QStringLiteral("Базовый автомобиль"), QStringLiteral("1,00"),
            QStringLiteral("Седельный тягач"), QStringLiteral("1,02"),
            QStringLiteral("Автомобиль с одним прицепом"), QStringLiteral("1,05"),
            QStringLiteral("Автомобиль с двумя прицепами или автомобиль-самосвал при работе на "
                           "плечах ездки свыше 5 километров"),
            QStringLiteral("1,10"),
            QStringLiteral("Автомобиль-самосвал с одним прицепом или при работе на коротких "
                           "плечах ездки (до 5 километров)"),
            QStringLiteral("1,15"), QStringLiteral("Автомобиль-самосвал с двумя прицепами"),
            QStringLiteral("1,20") },
        true));
}
