/*
 * Damages one entry of a ZIP held in memory by finding its central-directory record and, through
 * that record's local-header offset, its local header and data, then overwriting bytes in a copy
 * of equal length.
 */
#include "packagedamage.h"

#include <QtEndian>

namespace {

const QByteArray centralSignature("PK\x01\x02", 4);

quint32 u32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 u16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

void put32(QByteArray& b, int at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

// The position of the entry's record in the central directory, -1 if none.
int centralRecord(const QByteArray& zip, const QString& entry)
{
    const QByteArray name = entry.toUtf8();
    // A record's fixed part is 46 bytes with the name length at offset 28; signature matches that
    // are too short or name another entry are passed over.
    for (int at = zip.indexOf(centralSignature); at >= 0 && at + 46 <= zip.size();
         at = zip.indexOf(centralSignature, at + 4)) {
        if (zip.mid(at + 46, u16(zip, at + 28)) == name)
            return at;
    }
    return -1;
}

} // namespace

QByteArray PackageDamage::apply(const QByteArray& zip, damage_t damage, const QString& entry)
{
    if (damage == CUT)
        return zip.left(zip.size() / 2);
    const int central = centralRecord(zip, entry);
    if (central < 0)
        return QByteArray();
    QByteArray out = zip;
    const int local = int(u32(zip, central + 42));
    switch (damage) {
    case ENTRY_LIST:
        out[central + 2] = 'x';
        break;
    case ENTRY_HEADER:
        out[local + 2] = 'x';
        break;
    case ENTRY_DATA: {
        // Data follows the 30-byte local header, its name and its extra field; the compressed size
        // comes from the central record, e.g. size 10 rewrites bytes 5 to 9.
        const int data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        const int size = int(u32(zip, central + 20));
        for (int i = size / 2; i < size; ++i)
            out[data + i] = char(0x5a ^ i);
        break;
    }
    case ENTRY_CHECKSUM: {
        const quint32 crc = u32(zip, central + 16);
        put32(out, central + 16, crc ^ 0x01010101u);
        // Without a data descriptor the entry's own header repeats it.
        if (u32(zip, local + 14) == crc)
            put32(out, local + 14, crc ^ 0x01010101u);
        break;
    }
    case CUT:
        break;
    }
    return out;
}
