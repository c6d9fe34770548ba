#pragma once

#include "templates/templateslist.h"

#include <QAbstractTableModel>

// The report templates of the documents page: one row per template, a check
// box that marks it for the batch and its file name.
class TemplatesListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TemplatesListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Flips the row's mark whatever the value and the role: the check box is
    // the only thing a user can change here.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Reads a folder at once, or downloads the server's list; the rows change
    // when the list says it is done.
    void loadTemplatesList(const QString& address);
    void selectAll();
    void unselectAll();
    int countTemplates() const;
    bool getTemplate(int index, QString& fileName) const;
    // The list itself, for the batch.
    TemplatesList* getTemplateList();

signals:
    // A load has ended: `failure` says why the list could not be had, and is
    // empty when the list came.
    void loadEnded(const QString& failure);

public slots:
    void on_loadedTemplatesList();

private:
    TemplatesList tlist;
};
