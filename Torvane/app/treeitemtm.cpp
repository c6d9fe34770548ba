/*
 * Holds one navigator node: a page key, a label, a raw parent link and a list of child pointers. A
 * node is linked both ways only when the builder sets its parent and also calls addChild.
 */
#include "app/treeitemtm.h"

TreeItemTM::TreeItemTM()
    : parent(nullptr)
    , key(NONEPAGE)
{
}

TreeItemTM::TreeItemTM(TreeItemTM* parent, treeitemtmkey_t key, const QString& label)
    : parent(parent)
    , label(label)
    , key(key)
{
}

void TreeItemTM::setParent(TreeItemTM* node)
{
    parent = node;
}

void TreeItemTM::addChild(TreeItemTM* node)
{
    childs.append(node);
}

treeitemtmkey_t TreeItemTM::getPageKey() const
{
    return key;
}

const QString& TreeItemTM::getLabel() const
{
    return label;
}

int TreeItemTM::childCount() const
{
    return childs.size();
}

TreeItemTM* TreeItemTM::getParent() const
{
    return parent;
}

TreeItemTM* TreeItemTM::getChild(int index) const
{
    if (index < 0 || index >= childs.size())
        return nullptr;
    return childs.at(index);
}

int TreeItemTM::row() const
{
    if (!parent)
        return 0;
    // indexOf is a linear search and needs a non-const pointer, hence the cast.
    const int index = parent->childs.indexOf(const_cast<TreeItemTM*>(this));
    return index < 0 ? 0 : index;
}
