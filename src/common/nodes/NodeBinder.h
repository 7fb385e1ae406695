#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace common {

/// Looks up the nodes that a view needs in a loaded layout, and names every missing one in the log.
///
///     NodeBinder nodes(panel);
///     nodes.bind(title_, "txtTitle");
///     nodes.bind(ok_, "btnOk");
///     return nodes.foundAll();
class NodeBinder {
public:
    /// Below a null root nothing is found.
    explicit NodeBinder(const kivra::Node* root) : root_(root) {}

    /// Points `pointer` at the node of that name, a child if there is one and else any descendant.
    /// False, and null, when there is none or it is not a T.
    template <class T>
    bool bind(T*& pointer, std::string_view name) {
        pointer = root_ ? root_->findDescendant<T>(name) : nullptr;
        if (!pointer) noteMissing(name);
        return pointer != nullptr;
    }

    bool foundAll() const { return foundAll_; }

private:
    void noteMissing(std::string_view name);

    const kivra::Node* root_;
    bool foundAll_ = true;
};

}  // namespace common
