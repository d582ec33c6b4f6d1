/*
 * Builds the trees that report axes are made of, as one flat vector of nodes linked by index. The
 * allocation functions only fill in a node's fields; Append does the linking to parent and
 * siblings and enforces the tree's limit. A refused node comes back as kNoNode, which callers have
 * to check before using it as a parent. Nodes are only added at the end, so a parent has a lower
 * index than its children.
 */
#include "reports/Texts.h"

#include <velquin/company/CName.h>
#include <velquin/company/EdListViewIter.h>
#include <velquin/reports/NodeTree.h>

#include <algorithm>

namespace {

NodeIndex Append(NodeTreeTag& tree, AxisNode node) {
    if (tree.nodes.size() >= tree.limit) return kNoNode;
    const auto index = static_cast<NodeIndex>(tree.nodes.size());
    NodeIndex previous = kNoNode;
    if (node.parent != kNoNode) {
        AxisNode& parent = tree.nodes[node.parent];
        // The old lastChild becomes the previous sibling. With child 3 already there, adding 5
        // sets lastChild to 5 and nodes[3].next to 5, while firstChild stays 3. The parent
        // reference must not be used after push_back, which may move the nodes.
        previous = std::exchange(parent.lastChild, index);
        if (parent.childCount++ == 0) parent.firstChild = index;
        parent.isLeaf = false;
    } else if (index > 0) {
        // Top nodes have no parent to remember the last of them, so the whole top level is walked
        // for each one added.
        previous = tree.ChildrenOf(kNoNode).back();
    }
    if (previous != kNoNode) tree.nodes[previous].next = index;
    tree.nodes.push_back(std::move(node));
    return index;
}

Util::TString Caption(std::int16_t index) {
    return index == 0 ? "" : standin::EngineText(standin::kRowCaptions, index);
}

std::size_t LookupEntries(EdListTag* list) { return list ? list->GetFileCount() + 1 : 1; }

}  // namespace

std::vector<NodeIndex> NodeTreeTag::ChildrenOf(NodeIndex parent) const {
    std::vector<NodeIndex> children;
    for (NodeIndex child = parent == kNoNode ? FirstTop() : nodes[parent].firstChild; child != kNoNode;
         child = nodes[child].next)
        children.push_back(child);
    return children;
}

NodeIndex AllocTotalNode(NodeTreeTag* tree, NodeIndex parent, AxisNodeTag kind, NodeCaptions captions,
                         NodeShape shape) {
    return Append(*tree, {.kind = kind,
                          .parent = parent,
                          .isLeaf = shape == NodeShape::Leaf,
                          .caption = Caption(captions.caption),
                          .totalCaption = Caption(captions.total)});
}

NodeIndex AllocListNode(NodeTreeTag* tree, NodeIndex parent, AxisNodeTag kind,
                        const CAbstractEdListElement& element) {
    const EdListTypeType list = element.GetList()->GetType();
    const RecordNumber recNum = element.GetRecNum();
    return Append(*tree, {.kind = kind,
                          .parent = parent,
                          .listType = list,
                          .element = recNum,
                          .caption = list == EdListTypeType::Name ? CName(recNum).GetQualifiedName()
                                                                  : element.GetName()});
}

bool AddNameNodes(NodeTreeTag* tree, NodeIndex parent, EdListTag* names, EdListView view) {
    // Stops at the first name that does not fit; names added before it stay in the tree. No names
    // at all counts as success.
    return std::ranges::all_of(EdListViewIter<CName>(names, view), [&](const CName& name) {
        return AllocListNode(tree, parent, AxisNodeTag::Name, name) != kNoNode;
    });
}

bool AllocNodeLookup(NodeTreeTag* tree, EdListTag* elements, EdListTag* names) {
    const std::size_t width = LookupEntries(elements);
    const std::size_t height = LookupEntries(names);
    // The table is held to the same limit as the nodes. Nine elements and four names need 10 * 5 =
    // 50 cells, and a missing list still counts as one entry.
    if (width * height > tree->limit) return false;
    tree->lookup = NodeLookup(width, height);
    return true;
}
