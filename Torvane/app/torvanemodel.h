#pragma once

#include "app/treeitemtm.h"

#include <QAbstractItemModel>

class Torvane;

// The section navigator: three groups of page nodes, the approach nodes only
// for the approaches the evaluation has registered when the tree is built.
// Read-only; built once and not following later changes.
class TorvaneModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit TorvaneModel(QObject* parent = nullptr);
    ~TorvaneModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Keeps the evaluation and builds the tree.
    void setTorvane(Torvane& evaluation);
    void clearTorvane();
    // Throws TorvaException without an evaluation.
    Torvane& TV() const;

private:
    void setupTree();
    TreeItemTM* addNode(TreeItemTM* parent, treeitemtmkey_t key, const char* label);
    static void freeChildren(TreeItemTM& node);

    Torvane* tv;
    TreeItemTM I;
};
