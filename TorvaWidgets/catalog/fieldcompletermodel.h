#pragma once

#include "kelmoraw_export.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

class QLineEdit;

// The remembered values of one input field, kept in the catalog database and
// offered as completions. Values the user enters are added when editing ends,
// newest first, each value once (case-sensitively).
class KELMORAW_EXPORT FieldCompleterModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit FieldCompleterModel(const QString& fieldName, QObject* parent = nullptr);
    // The line edit must carry its completer already; it is not owned.
    FieldCompleterModel(const QString& fieldName, QLineEdit* field, QObject* parent = nullptr);
    ~FieldCompleterModel() override;

    void setField(QLineEdit& lineEdit);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void then_fieldModified(const QString& text);
    void then_editingFinished();

private:
    void _init(const QString& key);
    void _clear();
    void appendValue(const QString& value);

    QLineEdit* field;
    QString fieldName;
    QStringList values;
    bool modified;
};
