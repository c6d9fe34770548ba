#include "app/torvanemodel.h"

#include "base/torvaexception.h"
#include "evaluation/torvane.h"

TorvaneModel::TorvaneModel(QObject* parent)
    : QAbstractItemModel(parent)
    , tv(nullptr)
{
}

TorvaneModel::~TorvaneModel()
{
    freeChildren(I);
}

void TorvaneModel::freeChildren(TreeItemTM& node)
{
    for (int i = 0; i < node.childCount(); ++i) {
        TreeItemTM* child = node.getChild(i);
        freeChildren(*child);
        delete child;
    }
}

QModelIndex TorvaneModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // An invalid parent means the top level, whose nodes are the children of the root.
    const TreeItemTM* node
        = parent.isValid() ? static_cast<TreeItemTM*>(parent.internalPointer()) : &I;
    TreeItemTM* child = node->getChild(row);
    if (!child)
        return QModelIndex();
    return createIndex(row, column, child);
}

QModelIndex TorvaneModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeItemTM* node = static_cast<TreeItemTM*>(index.internalPointer())->getParent();
    // Groups sit under the hidden root, so their parent is the invalid index, as Qt expects for
    // top-level rows.
    if (!node || node == &I)
        return QModelIndex();
    return createIndex(node->row(), 0, node);
}

int TorvaneModel::rowCount(const QModelIndex& parent) const
{
    // Following the item model rules, only column 0 has children.
    if (parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return I.childCount();
    return static_cast<TreeItemTM*>(parent.internalPointer())->childCount();
}

int TorvaneModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TorvaneModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return static_cast<TreeItemTM*>(index.internalPointer())->getLabel();
}

void TorvaneModel::setTorvane(Torvane& evaluation)
{
    // tv must be set before setupTree runs, because setupTree reads the approaches through TV(),
    // which would throw otherwise.
    tv = &evaluation;
    setupTree();
}

void TorvaneModel::clearTorvane()
{
    tv = nullptr;
}

Torvane& TorvaneModel::TV() const
{
    if (!tv)
        throw TorvaException(__FILE__, __LINE__);
    return *tv;
}

TreeItemTM* TorvaneModel::addNode(TreeItemTM* parent, treeitemtmkey_t key, const char* label)
{
    // The label goes through tr here, so the QT_TR_NOOP texts are marked for extraction and still
    // translated at run time in this class's context.
    TreeItemTM* node = new TreeItemTM(parent, key, tr(label));
    parent->addChild(node);
    return node;
}

void TorvaneModel::setupTree()
{
    // Each group enters the root only once its children are in place.
    TreeItemTM* input = new TreeItemTM(&I, AGREEMENTPAGE, tr("Input data"));
    addNode(input, AGREEMENTPAGE, QT_TR_NOOP("Agreement, task"));
    addNode(input, CUSTOMERPAGE, QT_TR_NOOP("Customer"));
    addNode(input, OWNERPAGE, QT_TR_NOOP("Owner"));
    addNode(input, VEHICLEPAGE, QT_TR_NOOP("Vehicle"));
    addNode(input, APPRAISERPAGE, QT_TR_NOOP("Appraisers"));
    addNode(input, PHOTOPAGE, QT_TR_NOOP("Photos of the object evaluation"));
    addNode(input, ANALYSISPAGE, QT_TR_NOOP("Market analysis"));
    I.addChild(input);

    // A group takes the key of its first page.
    TreeItemTM* evaluation = new TreeItemTM(&I, EQUIPMENTPAGE, tr("Evaluation"));
    addNode(evaluation, EQUIPMENTPAGE, QT_TR_NOOP("Equipment and repair"));
    // For example, with only the cost approach, Evaluation gets Equipment, Cost approach and
    // Harmonization; with neither approach, it gets Equipment alone.
    const bool cost = TV().isApproach(EXPENDIX);
    const bool comparative = TV().isApproach(ANALOGIXARE);
    if (cost)
        addNode(evaluation, COSTAPPROACHPAGE, QT_TR_NOOP("Cost approach"));
    if (comparative)
        addNode(evaluation, COMPAREAPPROACHPAGE, QT_TR_NOOP("Comparative approach"));
    if (cost || comparative)
        addNode(evaluation, HARMONIZATIONPAGE, QT_TR_NOOP("Harmonization of approaches"));
    I.addChild(evaluation);

    TreeItemTM* output = new TreeItemTM(&I, BATCHREPORTPAGE, tr("Output documents"));
    addNode(output, BATCHREPORTPAGE, QT_TR_NOOP("Batch"));
    I.addChild(output);
}
