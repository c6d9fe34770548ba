#pragma once

#include "kelmorac_export.h"

#include <QString>

#include <cstddef>

class EvaluationStorage;
class QIODevice;

// The kind of value a record field keeps in the tag store: it fixes how the
// value is read back and how its evaluation-file line is written.
enum class TagKind { Text, Date, Bool, Int, Real, Money };

// The evaluation-file line of one record field, for the records that state
// their fields as a table of tag names and kinds.
class KELMORAC_EXPORT TagField {
public:
    // Writes tag `name` with the value the store holds, read as the record's
    // getter reads it: an absent integer is -1 (an empty text), an absent
    // flag false.
    static void save(
        const EvaluationStorage& storage, const QString& name, TagKind kind, QIODevice& out);

    // A field of `Record` whose tag name the record holds in member `key`.
    // A field whose line holds a value the record derives rather than the
    // stored one (a default, a catalog look-up) names the function that
    // gives the line's text.
    template <typename Record> struct Of {
        const QString Record::*key;
        TagKind kind;
        QString& (*derived)(const Record&, QString&) = nullptr;
    };

    // Writes the lines of `fields` in the order of the table.
    template <typename Record, std::size_t N>
    static void save(const EvaluationStorage& storage, const Record& record,
        const Of<Record> (&fields)[N], QIODevice& out)
    {
        for (const Of<Record>& field : fields) {
            if (field.derived) {
                QString value;
                writeText(record.*field.key, field.derived(record, value), out);
            } else {
                save(storage, record.*field.key, field.kind, out);
            }
        }
    }

private:
    static void writeText(const QString& name, QString& value, QIODevice& out);
};
