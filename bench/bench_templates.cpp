// Fills a text template of about 1 MB with 5,000 value tags and a repeated
// block of 1,500 rows, then one twice that size, and prints both times and
// their ratio, which stays near 2 while filling grows linearly with the
// template.

#include "templates/templatetotxt.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

namespace {

const int tagsPerUnit = 5000;
const int rowsPerBlock = 1500;
const int runs = 3;

class BenchConverter : public TemplateToTxt
{
public:
    qint64 fill(const QByteArray& text, QByteArray& result)
    {
        QBuffer in;
        in.setData(text);
        in.open(QIODevice::ReadOnly);
        QBuffer out(&result);
        out.open(QIODevice::WriteOnly);
        QElapsedTimer timer;
        timer.start();
        filtering(in, out);
        return timer.elapsed();
    }

protected:
    tagsource_t findTag(const QString& tag, QString& val, tagflag_t) override
    {
        // Names "ЗНАЧЕНИЕ_n" and the rows' "СТРОКА_k_i" for i below the block size.
        const int underscore = tag.lastIndexOf(QLatin1Char('_'));
        bool ok = false;
        const int n = tag.midRef(underscore + 1).toInt(&ok);
        if (!ok || (tag.startsWith(QLatin1String("СТРОКА")) && n >= rowsPerBlock)) {
            val = QString();
            return NOSOURCE;
        }
        val = QStringLiteral("значение %1 & Co").arg(n);
        return EVALUATION;
    }
};

// `units` times: a block of 5,000 value tags amid some 200 bytes of text each,
// and one block repeated for 1,500 rows.
QByteArray makeTemplate(int units)
{
    QString text;
    QTextStream s(&text);
    const QString filler(150, QLatin1Char('x'));
    for (int u = 0; u < units; ++u) {
        for (int i = 0; i < tagsPerUnit; ++i) {
            s << QStringLiteral("Пункт ") << i << QStringLiteral(": <#ЗНАЧЕНИЕ_")
              << (u * tagsPerUnit + i) << "#S#> " << filler;
            if (i % 100 == 0)
                s << QStringLiteral("<?ЗНАЧЕНИЕ_") << i << QStringLiteral("?>условный текст<?/ЗНАЧЕНИЕ_")
                  << i << "?>";
            s << "\n";
        }
        s << QStringLiteral("<table><#НОМЕР_СТРОКИ#> | <#СТРОКА_") << u << "#> | " << filler
          << "</table>\n";
    }
    s.flush();
    return text.toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchConverter converter;
    qint64 ms[2];
    for (int units = 1; units <= 2; ++units) {
        const QByteArray text = makeTemplate(units);
        QByteArray result;
        // The best of a few runs, so that other work on the machine counts less.
        ms[units - 1] = -1;
        for (int run = 0; run < runs; ++run) {
            result.clear();
            const qint64 t = converter.fill(text, result);
            if (ms[units - 1] < 0 || t < ms[units - 1])
                ms[units - 1] = t;
        }
        std::printf("template %lld bytes, %d value tags, %d repeated rows: %lld ms (document %lld bytes)\n",
                    static_cast<long long>(text.size()), units * tagsPerUnit, units * rowsPerBlock,
                    static_cast<long long>(ms[units - 1]), static_cast<long long>(result.size()));
    }
    std::printf("ratio %.2f\n", ms[0] > 0 ? double(ms[1]) / double(ms[0]) : 0.0);
    return 0;
}
