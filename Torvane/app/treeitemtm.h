#pragma once

#include <QList>
#include <QString>

// The page a navigator node leads to.
enum treeitemtmkey_t {
    NONEPAGE = 0,
    AGREEMENTPAGE = 1,
    CUSTOMERPAGE = 2,
    OWNERPAGE = 3,
    VEHICLEPAGE = 4,
    APPRAISERPAGE = 5,
    PHOTOPAGE = 6,
    ANALYSISPAGE = 7,
    EQUIPMENTPAGE = 8,
    COSTAPPROACHPAGE = 9,
    COMPAREAPPROACHPAGE = 10,
    HARMONIZATIONPAGE = 11,
    CUSTOMREPORTPAGE = 12,
    BATCHREPORTPAGE = 13
};

// One node of the section navigator. A node does not own its children: the
// model that builds the tree frees them.
class TreeItemTM {
public:
    TreeItemTM();
    // Does not enter the node in the parent's children.
    TreeItemTM(TreeItemTM* parent, treeitemtmkey_t key, const QString& label);

    void setParent(TreeItemTM* node);
    // Appends the node; its parent stays as it is.
    void addChild(TreeItemTM* node);

    treeitemtmkey_t getPageKey() const;
    const QString& getLabel() const;
    int childCount() const;
    TreeItemTM* getParent() const;
    // Null for an index that is not a child's.
    TreeItemTM* getChild(int index) const;
    // The index among the parent's children; 0 without a parent or when the
    // parent does not list the node.
    int row() const;

private:
    TreeItemTM* parent;
    QList<TreeItemTM*> childs;
    QString label;
    treeitemtmkey_t key;
};
